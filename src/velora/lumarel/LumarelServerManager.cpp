/*
 * Fetches the backend's time with a blocking request and reads it from the JSON answer. The caller
 * gets a plain number and no exception for a malformed answer, so it has to check for -1.
 */
#include "velora/lumarel/LumarelServerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "velora/core/ServiceEndpoints.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

constexpr float kTimeoutSeconds = 3.0f;
constexpr int kStatusOk = 200;

}  // namespace

int LumarelServerManager::GetServerTime() {
    const std::string url = ServiceEndpoints::Url(ServiceEndpoints::Current().apiHost, "/info");
    const HttpResponse response = Http::GetBlocking(Lumarel::AuthorizedRequest(url, kTimeoutSeconds));

    // Starts at -1, which is what remains after a failed request, a status other than 200 or an
    // answer that does not parse.
    LumarelServerTime time;
    if (response.result == HttpResult::Success && response.status == kStatusOk) {
        try {
            time = VeloraUtils::FromJson<LumarelServerTime>(response.body);
        } catch (const JsonError& error) {
            Log::Error("Error parsing server response: {}", error.what());
        }
    }
    return time.ts_int;
}

}  // namespace gobble::velora
