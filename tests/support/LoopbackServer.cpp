/*
 * Answers HTTP requests on a thread of its own, one connection at a time: it reads the head,
 * records the target, and sends what the handler returns. The listener is ready and the proxy
 * variables are set before that thread starts. Tests meanwhile pump the main thread's tasks until
 * their condition holds.
 */
#include "support/LoopbackServer.h"

#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Reads byte by byte, so nothing after the blank line is consumed. For "GET /a HTTP/1.1" the
// target starts at 4 and is 2 long. A connection that closes without sending gives an empty
// target, as `npos + 1` wraps to 0.
std::string readTarget(int connection) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) {
        head += byte;
    }
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    // The port is still zero here, so the system picks a free one, which `getsockname` then writes
    // into `address`.
    if (bind(listener, anyAddress, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, anyAddress, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    setenv("http_proxy", url("").c_str(), 1);
    setenv("no_proxy", "127.0.0.1", 1);
    thread = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down makes the blocked `accept` fail, which ends the loop. Closing waits
    // for the join, so the thread never uses a closed descriptor.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::serve() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::string target = readTarget(connection);
        {
            const std::scoped_lock lock(mutex);
            received.push_back(target);
        }
        // An unanswered connection stays open until the process ends.
        if (const std::optional<std::string> bytes = handler(target)) {
            // Without `MSG_NOSIGNAL`, a client that has already hung up would end the process with
            // SIGPIPE.
            send(connection, bytes->data(), bytes->size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
}

std::string LoopbackServer::answer(int status, const std::string& body, const std::string& headers) {
    return engine::format("HTTP/1.1 %d -\r\nConnection: close\r\nContent-Length: %zu\r\n", status, body.size()) +
           headers + "\r\n" + body;
}

bool LoopbackServer::runTasksUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
        engine::MainThread::runPostedTasks();
    }
    return true;
}

std::vector<std::string> LoopbackServer::targets() const {
    const std::scoped_lock lock(mutex);
    return received;
}
