#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on this machine. While it lives it is also the proxy for every other host, so that no request
/// of a test can leave the machine.
class LoopbackServer {
public:
    /// The raw answer to the target of a request line; none leaves the client waiting. Runs on the server's thread.
    using Handler = std::function<std::optional<std::string>(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// `headers` are whole lines.
    static std::string answer(int status, const std::string& body, const std::string& headers = "");
    /// Runs the main thread's tasks until `condition` holds; false if that takes unreasonably long.
    static bool runTasksUntil(const std::function<bool()>& condition);

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    /// What has been asked for so far: a path, or the whole address of another host.
    std::vector<std::string> targets() const;

private:
    void serve();

    Handler handler;
    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> received;
    std::thread thread;
};
