/*
 * Records what the game-service SDK is told and plays its advertising id lookup. The lookup starts
 * with determineAdvertisingInfo, CheckIdfa stays true while it runs, and IDFA holds the result
 * afterwards.
 */
#include "sdk/local/LocalLumarel.h"

namespace gobble::sdk {
namespace {

constexpr const char* kLocalAdvertisingId = "10ca1000-0000-4000-8000-000000000001";

}  // namespace

void LocalLumarel::Init(const std::string& /*appToken*/, const std::string& gameId) {
    // The token is a secret and stays out of the record.
    Record("Init", {{"gameId", gameId}});
}

void LocalLumarel::SendEvent(const LumarelJavaEvent& event) {
    const CallFields parameters = {
        {"level", event.level},           {"stage", event.stage},       {"context", event.context},
        {"appVersion", event.appVersion}, {"device", event.device},     {"deviceId", event.deviceId},
        {"deviceIDFA", event.deviceIDFA}, {"deviceOS", event.deviceOS}, {"fps", event.fps},
        {"source", event.source},         {"campaign", event.campaign}};
    Record("SendEvent", {{"name", event.eventName}, {"parameters", CallValue::Object(parameters)}});
}

void LocalLumarel::determineAdvertisingInfo() {
    Record("determineAdvertisingInfo");
    // Raised before the answer is posted, so a caller polling right after this call sees a lookup
    // in progress. If the call is stalled it stays raised, which plays a lookup that never ends.
    _isLookingUp = true;
    AnswerOnMainThread("determineAdvertisingInfo", [this] {
        // The id is stored before the flag drops, so whoever sees the lookup ended finds the id in
        // place.
        _advertisingId = TextSetting("idfa").value_or(kLocalAdvertisingId);
        _isLookingUp = false;
    });
}

}  // namespace gobble::sdk
