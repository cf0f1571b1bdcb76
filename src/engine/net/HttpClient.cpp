#include "engine/net/HttpClient.h"

#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS = 8;
constexpr int LONGEST_SLEEP_MILLISECONDS = 60'000;

bool isSuccess(long status) {
    return status / 100 == 2;
}

/// One request, from the moment it is made until its answer is posted.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback callback)
        : response{std::move(request)}, callback(std::move(callback)) {}

    CURL* getHandle() const { return handle.get(); }

    bool prepare() {
        const HttpRequest& request = response.request;
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
        };
        // With QUICK_EXIT, a name server that never answers is not waited for.
        return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, MAX_REDIRECTS) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count())) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_ERRORBUFFER, errorText.data()) &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (tooLarge) {
            response.error = format("the answer is larger than %zu bytes", response.request.maxBodyBytes);
        } else if (result != CURLE_OK) {
            response.error = errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(result);
        } else if (!isSuccess(status)) {
            response.error = format("the server answered with status %ld", status);
        }
        // The callback may hold nodes, which only the main thread may let go of: none of it stays here.
        MainThread::post(std::bind_front(std::exchange(callback, {}), std::move(response)));
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        HttpResponse& response = transfer.response;
        transfer.tooLarge = count > response.request.maxBodyBytes - response.body.size();
        if (transfer.tooLarge) {
            return CURL_WRITEFUNC_ERROR;
        }
        response.body.append(bytes, count);
        return count;
    }

    HttpResponse response;
    HttpClient::Callback callback;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool tooLarge = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

/// The one thread on which all transfers run side by side.
class Worker {
public:
    static Worker& get() {
        static Worker instance;
        return instance;
    }

    void add(HttpRequest request, HttpClient::Callback callback) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::make_unique<Transfer>(std::move(request), std::move(callback)));
        curl_multi_wakeup(multi);
    }

private:
    Worker() {
        // There is no matching clean-up: an abandoned name look-up may still be using the library at exit.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, MAX_CONNECTIONS);
        thread = std::jthread(std::bind_front(&Worker::run, this));
    }

    ~Worker() {
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        for (const auto& [handle, transfer] : running) {
            curl_multi_remove_handle(multi, handle);
        }
        curl_multi_cleanup(multi);
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaitingTransfers();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            finishEndedTransfers();
            curl_multi_poll(multi, nullptr, 0, LONGEST_SLEEP_MILLISECONDS, nullptr);
        }
    }

    void startWaitingTransfers() {
        const std::scoped_lock lock(mutex);
        for (std::unique_ptr<Transfer>& transfer : std::exchange(waiting, {})) {
            CURL* handle = transfer->getHandle();
            if (transfer->prepare() && curl_multi_add_handle(multi, handle) == CURLM_OK) {
                running.emplace(handle, std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
    }

    void finishEndedTransfers() {
        int messagesLeft = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &messagesLeft)) {
            if (message->msg == CURLMSG_DONE) {
                CURL* handle = message->easy_handle;
                running.at(handle)->finish(message->data.result);
                curl_multi_remove_handle(multi, handle);
                running.erase(handle);
            }
        }
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::jthread thread;
};

} // namespace

void HttpClient::get(HttpRequest request, Callback callback) {
    Worker::get().add(std::move(request), std::move(callback));
}

} // namespace engine
