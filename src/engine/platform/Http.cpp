#include "engine/platform/Http.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace gobble {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kLargestBody = 16 * 1024 * 1024;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kWaitSliceMilliseconds = 50;
constexpr const char* kTimeoutText = "Request timeout";
/// In a simulated run, a server that is silent for this long in real time counts as stalled.
constexpr std::chrono::milliseconds kSimulatedPatience(1000);

bool HasHost(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    // Left to itself, curl would take the first path segment of "https:///path" for the host.
    const std::string_view rest = url.substr(schemeEnd + 3);
    return !rest.empty() && rest.find_first_of("/?#:") != 0;
}

bool HasControlCharacter(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request cannot be sent; null when it can.
const char* FindFault(const HttpRequest& request) {
    if (!HasHost(request.url) || HasControlCharacter(request.url)) return "Cannot resolve destination host";
    for (const auto& [name, value] : request.headers) {
        if (HasControlCharacter(name) || HasControlCharacter(value)) return "Invalid request header";
    }
    return nullptr;
}

}  // namespace

/// One exchange on a curl multi handle of its own, so that transfers on different threads share nothing.
class HttpCall::Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _timeoutSeconds(request.timeoutSeconds) {
        if (const char* fault = FindFault(request)) {
            Fail(HttpResult::ConnectionError, fault);
            return;
        }
        static std::once_flag libraryStarted;
        std::call_once(libraryStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

        _multi = curl_multi_init();
        _easy = curl_easy_init();
        Configure(request);
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Fail(HttpResult::ConnectionError, "Out of memory");
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Close(); }

    const HttpResponse& Response() const { return _response; }

    /// From here on the timeout runs on the engine's clock and not on curl's.
    void UseSimulatedClock() {
        if (_isDone || _timeoutSeconds <= 0.0f) return;
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, 0L);
        _simulatedDeadline = Time::RealtimeSinceStartup() + _timeoutSeconds;
    }

    bool Poll() {
        Perform();
        if (!_isDone && _simulatedDeadline && Time::RealtimeSinceStartup() >= *_simulatedDeadline) TimeOut();
        return _isDone;
    }

    /// Returns false when it gave up because the server was silent for longer than `patience`.
    bool Wait(SteadyClock::duration patience) {
        SteadyClock::time_point lastActivity = SteadyClock::now();
        for (Perform(); !_isDone; Perform()) {
            if (SteadyClock::now() - lastActivity > patience) return false;
            int activeSockets = 0;
            curl_multi_poll(_multi, nullptr, 0, kWaitSliceMilliseconds, &activeSockets);
            if (activeSockets > 0) lastActivity = SteadyClock::now();
        }
        return true;
    }

    void TimeOut() { Fail(HttpResult::ConnectionError, kTimeoutText); }

private:
    void Configure(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, ProxyExceptions().c_str());
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up during a slow name lookup would block until the lookup returns.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response.body);
        if (_timeoutSeconds > 0.0f) {
            curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(_timeoutSeconds * 1000.0f)));
        }
    }

    static std::string ProxyExceptions() {
        const char* own = std::getenv("no_proxy");
        if (!own) own = std::getenv("NO_PROXY");
        if (own && std::string_view(own) == "*") return own;
        return fmt::format("localhost,127.0.0.1,::1,{}", own ? own : "");
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    void Perform() {
        if (_isDone) return;
        int count = 0;
        const CURLMcode code = curl_multi_perform(_multi, &count);
        if (code != CURLM_OK) return Fail(HttpResult::ConnectionError, curl_multi_strerror(code));
        if (const CURLMsg* end = curl_multi_info_read(_multi, &count)) Finish(end->data.result);
    }

    void Finish(CURLcode code) {
        if (code == CURLE_OPERATION_TIMEDOUT) return TimeOut();
        if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
            return Fail(HttpResult::DataProcessingError, "The answer is too large or cannot be decoded");
        }
        if (code != CURLE_OK) return Fail(HttpResult::ConnectionError, curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _response.result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
        if (_response.result != HttpResult::Success) _response.error = fmt::format("HTTP {}", status);
        Close();
    }

    void Fail(HttpResult result, const char* error) {
        Close();
        _response = {.result = result, .error = error};
    }

    void Close() {
        if (std::exchange(_isDone, true)) return;
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    float _timeoutSeconds;
    std::optional<double> _simulatedDeadline;
    bool _isDone = false;
    HttpResponse _response;
};

HttpCall::HttpCall(const HttpRequest& request) : _transfer(std::make_unique<Transfer>(request)) {}

HttpCall::HttpCall(HttpCall&&) noexcept = default;

HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;

HttpCall::~HttpCall() = default;

bool HttpCall::Poll() {
    return _transfer->Poll();
}

const HttpResponse& HttpCall::Response() const {
    return _transfer->Response();
}

HttpCall Http::Get(const HttpRequest& request) {
    HttpCall call(request);
    if (Engine::IsSimulated()) {
        call._transfer->UseSimulatedClock();
        call._transfer->Wait(kSimulatedPatience);
    }
    call.Poll();
    return call;
}

HttpResponse Http::GetBlocking(const HttpRequest& request) {
    // The simulated clock stands still during a call, so there a stall is a timeout straight away.
    HttpCall::Transfer transfer(request);
    if (!transfer.Wait(Engine::IsSimulated() ? kSimulatedPatience : SteadyClock::duration::max())) transfer.TimeOut();
    return transfer.Response();
}

}  // namespace gobble
