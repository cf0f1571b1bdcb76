#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = std::size_t{8} << 20U;

    std::string url;
    /// Comes back with the response, for the sender's own use.
    std::string tag = {};
    /// For the whole exchange, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

struct HttpResponse {
    HttpRequest request;
    /// 0 when no server has answered.
    int status = 0;
    std::string body = {};
    /// Empty when the whole body has arrived under a status of success.
    std::string error = {};

    bool succeeded() const { return error.empty(); }
};

/// Fetches http and https addresses in the background. It costs nothing until the first request, and requests that are
/// still under way when the program ends are abandoned.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse& response)>;

    /// `callback` runs once, on the main thread and in a later frame, however the request ends.
    static void get(HttpRequest request, Callback callback);
};

} // namespace engine
