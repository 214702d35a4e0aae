#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace gobble {

/// A GET request.
struct HttpRequest {
    std::string url;  // http or https; certificates are always verified
    std::vector<std::pair<std::string, std::string>> headers = {};
    float timeoutSeconds = 0.0f;  // for the whole exchange, in real time; 0: none
};

enum class HttpResult {
    Success,
    ConnectionError,      // no whole answer: bad address, refusal, untrusted peer, timeout, body cut off
    ProtocolError,        // answered with a status of 400 or above
    DataProcessingError,  // a body that cannot be decoded or is unreasonably large
};
ENUM_NAMES(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError)

/// How a request ended.
struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;  // 0 without a whole answer
    std::string body = {};
    std::string error = {};  // empty on success
};

/// A request under way: `while (!call.Poll()) co_await NextFrame();`. Destroying it abandons the request.
class HttpCall {
public:
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    ~HttpCall();

    /// Moves the request on without blocking; true once it has ended.
    bool Poll();
    /// Meaningful once `Poll` has returned true.
    const HttpResponse& Response() const;

private:
    friend class Http;
    class Transfer;

    explicit HttpCall(const HttpRequest& request);

    std::unique_ptr<Transfer> _transfer;
};

/// The HTTP client. A URL without a host fails at once, with no traffic.
class Http {
public:
    /// When the engine is simulated, a request that the server answers has ended by the time this returns; one that
    /// stalls stays pending and times out on the simulated clock.
    [[nodiscard]] static HttpCall Get(const HttpRequest& request);
    /// Holds the calling thread, which may be any thread, until the request has ended.
    static HttpResponse GetBlocking(const HttpRequest& request);
};

}  // namespace gobble
