/*
 * Sends HTTP requests to servers on this machine and checks the result, status, body and error
 * that come back. The fixture's server plays prepared answers and records what reached it, so a
 * test can look at both ends of a request. Requests are either polled, with frames run by the test
 * where time must pass, or awaited in one blocking call. The certificate test needs a real TLS
 * handshake and therefore runs openssl as a child process.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace gobble {
namespace {

/// A TLS server on the loopback whose certificate no authority has signed.
class SelfSignedServer {
public:
    // A failing step returns early and leaves the port at 0, so check Port() before using the
    // server.
    explicit SelfSignedServer(const std::filesystem::path& folder) {
        const std::string key = (folder / "key.pem").string();
        const std::string certificate = (folder / "certificate.pem").string();
        const std::string make = fmt::format(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
            "-keyout '{}' -out '{}' 2>/dev/null",
            key, certificate);
        if (std::system(make.c_str()) != 0) return;
        // The shell prints its process id and exec then turns that same process into openssl, so
        // the first line read is the id to signal later. Port 0 lets the system pick a free port.
        _output = popen(fmt::format("echo $$; exec openssl s_server -accept 127.0.0.1:0 -cert '{}' -key '{}' -www",
                                    certificate, key)
                            .c_str(),
                        "r");
        if (std::fscanf(_output, "%d", &_process) != 1) return;
        char line[256];
        while (_port == 0 && std::fgets(line, sizeof line, _output)) std::sscanf(line, "ACCEPT 127.0.0.1:%d", &_port);
    }
    ~SelfSignedServer() {
        // The signal must come first: pclose waits for the child to exit, and the server would
        // otherwise go on serving.
        if (_process != 0) kill(_process, SIGTERM);
        if (_output) pclose(_output);
    }

    int Port() const { return _port; }

private:
    FILE* _output = nullptr;
    // Stays 0 until an id has been read; kill with 0 would signal the test's own process group.
    pid_t _process = 0;
    int _port = 0;
};

class HttpTest : public EngineTest {
protected:
    LoopbackServer _server;
};

TEST_F(HttpTest, AnAnsweredRequestEndsWithinItsFrame) {
    // 300,004 bytes with a null near the end, so a body cut at a null or after a first chunk would
    // be noticed.
    const std::string body = std::string(300'000, 'x') + '\0' + "end";
    _server.Answer("/configs/*", 200, body);

    HttpCall call = Http::Get({.url = _server.Url("/configs/7?id=1"), .headers = {{"Authorization", "Bearer t"}}});
    ASSERT_TRUE(call.Poll());
    EXPECT_EQ(call.Response().result, HttpResult::Success);
    EXPECT_EQ(call.Response().status, 200);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both bodies.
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
    // The temporary server is destroyed at the end of this statement, and only its address is
    // kept.
    const std::string nobodyListens = LoopbackServer().Url("/");

    // Only the answer with status 500 keeps its status and body; the other failures report 0 and
    // an empty body, even the oversized one that the server sent with 200.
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

TEST_F(HttpTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const SelfSignedServer server(folder.Path());
    ASSERT_NE(server.Port(), 0) << "openssl did not serve";
    const HttpResponse response =
        Http::GetBlocking({.url = fmt::format("https://127.0.0.1:{}/", server.Port()), .timeoutSeconds = 10});
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, UnsoundRequestsFailWithoutTraffic) {
    const std::string authority = _server.Url().substr(std::string("http://").size());
    // In turn: no scheme or host, an empty host caused by the third slash, and a header value
    // whose line break would start a second header.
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
    // The limit of 0.5 lies between the two polls, at 0.4 and 0.6 simulated seconds.
    HttpCall call = Http::Get({.url = _server.Url("/stall"), .timeoutSeconds = 0.5f});
    RunSeconds(0.4f);
    EXPECT_FALSE(call.Poll());
    RunSeconds(0.2f);
    ASSERT_TRUE(call.Poll());
    EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(call.Response().error, "Request timeout");

    // The test runs no frames here, so the blocking call has to reach its limit by itself.
    EXPECT_EQ(Http::GetBlocking({.url = _server.Url("/stall"), .timeoutSeconds = 0.05f}).error, "Request timeout");
}

}  // namespace
}  // namespace gobble
