#include <gtest/gtest.h>

#include "engine/platform/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace gobble {
namespace {

class HttpTest : public EngineTest {
protected:
    LoopbackServer _server;
};

TEST_F(HttpTest, AnAnsweredRequestEndsWithinItsFrame) {
    const std::string body = std::string(300'000, 'x') + '\0' + "end";
    _server.Answer("/configs/*", 200, body);

    HttpCall call = Http::Get({.url = _server.Url("/configs/7?id=1"), .headers = {{"Authorization", "Bearer t"}}});
    ASSERT_TRUE(call.Poll());
    EXPECT_EQ(call.Response().result, HttpResult::Success);
    EXPECT_EQ(call.Response().status, 200);
    EXPECT_TRUE(call.Response().body == body);

    const LoopbackServer::Request seen = _server.Requests().at(0);
    EXPECT_EQ(seen.path, "/configs/7");
    EXPECT_EQ(seen.query.at("id"), "1");
    EXPECT_EQ(seen.headers.at("Authorization"), "Bearer t");
}

TEST_F(HttpTest, FailuresAreToldApart) {
    _server.Answer("/broken", 500, "why");
    _server.CutOff("/cut", "0123456789");
    _server.Answer("/huge", 200, std::string(17 * 1024 * 1024, ' '));
    const std::string nobodyListens = LoopbackServer().Url("/");

    const struct {
        std::string url;
        HttpResult result;
        int status;
        const char* body;
    } cases[] = {
        {_server.Url("/broken"), HttpResult::ProtocolError, 500, "why"},
        {_server.Url("/cut"), HttpResult::ConnectionError, 0, ""},
        {_server.Url("/huge"), HttpResult::DataProcessingError, 0, ""},
        {nobodyListens, HttpResult::ConnectionError, 0, ""},
        {"file://localhost/etc/passwd", HttpResult::ConnectionError, 0, ""},
    };
    for (const auto& [url, result, status, body] : cases) {
        const HttpResponse response = Http::GetBlocking({.url = url});
        EXPECT_EQ(response.result, result) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_EQ(response.body, body) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST_F(HttpTest, UnsoundRequestsFailWithoutTraffic) {
    const std::string authority = _server.Url().substr(std::string("http://").size());
    const HttpRequest requests[] = {
        {.url = "/info"},
        {.url = "http:///" + authority + "/info"},
        {.url = _server.Url("/info"), .headers = {{"Authorization", "t\r\nX-Injected: 1"}}},
    };
    for (const HttpRequest& request : requests) {
        HttpCall call = Http::Get(request);
        ASSERT_TRUE(call.Poll());
        EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    }
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(HttpTest, AStalledRequestTimesOutOnTheSimulatedClock) {
    _server.NeverAnswer("/stall");
    HttpCall call = Http::Get({.url = _server.Url("/stall"), .timeoutSeconds = 0.5f});
    RunSeconds(0.4f);
    EXPECT_FALSE(call.Poll());
    RunSeconds(0.2f);
    ASSERT_TRUE(call.Poll());
    EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(call.Response().error, "Request timeout");

    EXPECT_EQ(Http::GetBlocking({.url = _server.Url("/stall"), .timeoutSeconds = 0.05f}).error, "Request timeout");
}

}  // namespace
}  // namespace gobble
