/*
 * Sends real requests to a server on the loopback interface and checks what reaches the callback.
 * Each test starts a `LoopbackServer` that answers from `site`, and `fetch` turns the asynchronous
 * call into a plain one by running main-thread tasks until the response is there. The cases cover
 * redirects, failures of many kinds and a program that ends in mid-request.
 */
#include "engine/net/HttpClient.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

const std::string BODY = "any\0bytes"s;

// A path that is not in the table, such as "/silent", gets no answer, which the tests use for a
// request that hangs.
std::optional<std::string> site(const std::string& path) {
    // "/cut" promises 100 bytes and sends 5. "/endless" gives no length at all, so its size shows
    // only while it is being read.
    const std::map<std::string, std::string> answers{
        {"/page", LoopbackServer::answer(200, BODY)},
        {"/moved", LoopbackServer::answer(302, "", "Location: /page\r\n")},
        {"/loop", LoopbackServer::answer(302, "", "Location: /loop\r\n")},
        {"/escape", LoopbackServer::answer(302, "", "Location: file:///etc/passwd\r\n")},
        {"/missing", LoopbackServer::answer(404, "no such page")},
        {"/cut", "HTTP/1.1 200 -\r\nContent-Length: 100\r\n\r\nshort"},
        {"/endless", "HTTP/1.1 200 -\r\n\r\n" + std::string(100'000, 'x')},
    };
    return answers.contains(path) ? std::optional(answers.at(path)) : std::nullopt;
}

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> result;
    // The callback writes to this function's locals, which works because the function does not
    // return before the callback has run. It must run on the thread that asked.
    HttpClient::get(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        result = response;
    });
    LoopbackServer::runTasksUntil([&] { return result.has_value(); });
    return result.value();
}

TEST(HttpClient, FollowsARedirectWhileAnotherRequestHangs) {
    const LoopbackServer server(site);
    // This request stays open during the whole test; it must neither hold up the next one nor call
    // back.
    HttpClient::get({server.url("/silent")}, [](const HttpResponse&) { ADD_FAILURE(); });

    // The size limit equals the body's length exactly, so a body that just fits must pass.
    const HttpResponse response = fetch({.url = server.url("/moved"), .tag = "mine", .maxBodyBytes = BODY.size()});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, BODY);
    EXPECT_EQ(response.request.tag, "mine");
}

TEST(HttpClient, AnythingButAWholeAnswerIsAFailure) {
    const LoopbackServer server(site);
    // The second part is a regular expression for the error text. A 404 fails although its body
    // arrives complete, and a file address fails both when asked for directly and as the target of
    // a redirect.
    const std::vector<std::pair<HttpRequest, const char*>> cases{
        {{server.url("/missing")}, "404"},
        {{server.url("/loop")}, "redirects"},
        {{server.url("/cut")}, "remaining|missing"},
        {{server.url("/escape")}, "file"},
        {{"file:///etc/passwd"}, "file"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{.url = server.url("/silent"), .timeout = 100ms}, "timed out"},
        {{.url = server.url("/endless"), .maxBodyBytes = 1000}, "larger than 1000"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_THAT(response.error, testing::ContainsRegex(reason)) << request.url;
    }
}

TEST(HttpClient, TheProgramEndsAtOnceWithARequestUnderWay) {
    // This style starts the program anew for the death test instead of just forking it, which
    // matters since threads of the parent do not exist in a forked child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto leaveInMidRequest = [] {
        const LoopbackServer server(site);
        HttpClient::get({server.url("/silent")}, [](const HttpResponse&) {});
        // Without this wait the program might end before the request had reached the server, and
        // the test would show nothing.
        LoopbackServer::runTasksUntil([&] { return !server.targets().empty(); });
        // If the exit hangs, the alarm's signal kills the process, which then does not count as an
        // exit with code 0.
        alarm(10);
        std::exit(0);
    };
    EXPECT_EXIT(leaveInMidRequest(), testing::ExitedWithCode(0), "");
}

} // namespace
