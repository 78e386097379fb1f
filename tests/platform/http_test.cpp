/*
 * Sends real requests through the curl client to a small server on this machine. The server
 * reflects what it received, redirects, or holds a request open, so that bodies, cookies, time
 * limits and shutting down can each be seen from outside.
 */
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// The port is bound before the thread starts, so the address is known at once. The thread is
// declared last and therefore joined first, while the server it uses still exists.
class CurlHttp : public testing::Test {
protected:
    CurlHttp() {
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Seen-Type", "[" + request.get_header_value("Content-Type") + "]");
            response.set_header("Seen-Cookie", "[" + request.get_header_value("Cookie") + "]");
            response.set_header("Set-Cookie", "visit=1");
            response.set_content(request.body, "text/plain");
        });
        server_.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/nowhere"); });
        server_.Get("/slow", [this](const auto&, auto&) { released_.wait(); });
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~CurlHttp() override {
        // Releases the held requests first; a handler still waiting would keep the server from
        // finishing.
        release_.set_value();
        server_.stop();
    }

    std::unique_ptr<Http> http = makeCurlHttp();
    std::string address;

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    httplib::Server server_;
    std::jthread thread_;
};

TEST_F(CurlHttp, PostsTheBodyAsItIsAndKeepsCookies) {
    // The length is given because the body holds a zero byte: read as a plain C string it would
    // end after 3 of its 6 characters.
    const HttpRequest request{.url = address + "/echo",
                              .method = "POST",
                              .body = std::string("{a:\0;}", 6),
                              .cookies = std::make_shared<CookieJar>()};
    const HttpResponse first = http->send(request);
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.body, request.body);
    // The brackets show that the header was echoed empty: curl's usual form type must not be
    // added.
    EXPECT_EQ(first.header("seen-type"), "[]");
    EXPECT_EQ(first.header("seen-cookie"), "[]");
    EXPECT_EQ(http->send(request).header("seen-cookie"), "[visit=1]");
}

TEST_F(CurlHttp, FollowsRedirectsOnlyWhenAsked) {
    // Nothing answers at /nowhere, so 404 proves the redirect was followed, and 302 that it
    // wasn't.
    EXPECT_EQ(http->send({.url = address + "/moved", .followRedirects = true}).status, 404);
    const HttpResponse moved = http->send({.url = address + "/moved"});
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.header("Location"), "/nowhere");
}

TEST_F(CurlHttp, ReportsWhyNoAnswerCame) {
    for (const std::string& url : {address + "/slow", std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse response = http->send({.url = url, .timeout = 50ms});
        EXPECT_FALSE(response.ok()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(CurlHttp, ShuttingDownEndsARequestUnderWay) {
    // The limit of an hour leaves shutDown as the only thing that can end the request in time.
    auto response =
        std::async(std::launch::async, [&] { return http->send({.url = address + "/slow", .timeout = 1h}); });
    response.wait_for(50ms);
    http->shutDown();
    EXPECT_FALSE(response.get().ok());
}

}  // namespace
}  // namespace platform
