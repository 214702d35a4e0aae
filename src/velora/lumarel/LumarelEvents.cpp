// The half of `Lumarel` that reports events and attribution.

#include <fmt/format.h>

#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelPlatformManager.h"

namespace gobble::velora {
namespace {

constexpr const char* kOrganic = "Organic";

// The app version and device fields are read from `Lumarel` at the moment of sending, so callers
// pass only what differs between events. Ordinary events leave `fps` empty, and the frame-rate
// event leaves `context` empty instead.
void Send(const std::string& eventName, int level, int stage, const std::string& context, const std::string& fps) {
    LumarelPlatformManager::SendEvent(eventName, level, stage, context, Lumarel::appVersion, Lumarel::device,
                                      Lumarel::deviceId, Lumarel::deviceIDFA, Lumarel::deviceOS, fps);
}

// The format string puts no quotation marks round `place`, because `JsonValue::Quote` has to
// supply them. An amount of 5, a total of 20 and the place shop give
// {"amount":5,"total":20,"place":"shop"}. The event carries the saved level and stage.
void SendAmount(const std::string& eventName, int amount, int total, const std::string& place) {
    Lumarel::SendEvent(eventName,
                       fmt::format(R"({{"amount":{},"total":{},"place":{}}})", amount, total, JsonValue::Quote(place)));
}

// Looks at the state once a frame, without a time limit, so the action does not run while the SDK
// stays uninitialised. The action may run long after the caller has returned and must therefore
// own its data, not refer to the caller's.
Routine WhenInitialized(std::function<void()> action) {
    while (Lumarel::CurrentState != Lumarel::State::Initialized) co_await NextFrame();
    try {
        action();
    } catch (const std::exception&) {
        // Attribution is a nicety; losing it is not worth an error.
    }
}

// The order of the keys is their priority. The first key that exists wins, even if its value is
// empty; "Unknown" comes back only when none exists.
std::string FirstPresent(const Lumarel::ConversionData& data, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const auto entry = data.find(key); entry != data.end()) return entry->second;
    }
    return "Unknown";
}

}  // namespace

void Lumarel::SendEvent(const std::string& eventName, const std::string& context) {
    // Stands in for a caller that does not know the level: the numbers are those last saved by
    // `LevelStart` and `StageStart`.
    SendEvent(eventName, lumarelSavedSettings.level, lumarelSavedSettings.stage, context);
}

void Lumarel::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    Send(eventName, level, stage, context, "");
}

void Lumarel::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    Send(eventName, level, stage, "", fps);
}

void Lumarel::LevelStart(int level) {
    SendEvent("level_start", level, 0, "");
    // From here on, events sent without a level carry this one. After `LevelStart(7)`, a
    // `SoftIncome` event reports level 7. The saved stage stays as it is.
    lumarelSavedSettings.level = level;
    SaveSettings();
    _level_started = true;
}

void Lumarel::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    _level_started = false;
}

void Lumarel::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    _level_started = false;
}

void Lumarel::StageStart(int level, int stage) {
    SendEvent("stage_start", level, stage, "");
    // Only the stage is saved here; the level passed in goes into this event alone.
    lumarelSavedSettings.stage = stage;
    SaveSettings();
    _stage_started = true;
}

void Lumarel::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
    _stage_started = false;
}

void Lumarel::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
    _stage_started = false;
}

void Lumarel::SoftIncome(int amount, int total, const std::string& place) {
    SendAmount("soft_income", amount, total, place);
}

void Lumarel::SoftOutcome(int amount, int total, const std::string& place) {
    SendAmount("soft_outcome", amount, total, place);
}

void Lumarel::HardIncome(int amount, int total, const std::string& place) {
    SendAmount("hard_income", amount, total, place);
}

void Lumarel::HardOutcome(int amount, int total, const std::string& place) {
    SendAmount("hard_outcome", amount, total, place);
}

void Lumarel::SendAttribution(const std::string& attributionSource, const std::string& attributionCampaign,
                              const std::string& attributionCreative, const std::string& attributionTrackerToken,
                              const std::string& attributionExternalDeviceId, const std::string& attributionAdgroup) {
    // The capture by value copies the strings behind the reference parameters, which may be gone
    // once the wait ends.
    instance->StartRoutine(WhenInitialized([=] {
        LumarelSavedSettings& saved = lumarelSavedSettings;
        // Each value goes to two places: the static member, from which `LumarelPlatformManager`
        // takes source and campaign for each event, and the settings, which `SaveSettings` then
        // stores.
        saved.source = source = attributionSource;
        saved.campaign = campaign = attributionCampaign;
        saved.creative = creative = attributionCreative;
        saved.tracker = tracker = attributionTrackerToken;
        saved.externalDeviceId = externalDeviceId = attributionExternalDeviceId;
        saved.sourceAppId = sourceAppId = attributionAdgroup;
        SaveSettings();
    }));
}

void Lumarel::SendConversionData(ConversionData conversionDataDictionary, const std::string& conversionData) {
    instance->StartRoutine(WhenInitialized([data = std::move(conversionDataDictionary), conversionData] {
        // Goes out before the fields below change, so this event still carries the previous source
        // and campaign, while the one at the end carries the new ones.
        SendEvent("conversion_data", conversionData);

        // A missing `af_status` reads as "Unknown" and so counts as not organic. An organic
        // install sets all three fields to "Organic" without a look at the other keys; otherwise a
        // missing campaign, say, becomes "Unknown" on its own.
        const bool isOrganic = FirstPresent(data, {"af_status"}) == kOrganic;
        LumarelSavedSettings& saved = lumarelSavedSettings;
        saved.source = source = isOrganic ? kOrganic : FirstPresent(data, {"media_source"});
        saved.campaign = campaign = isOrganic ? kOrganic : FirstPresent(data, {"campaign"});
        saved.creative = creative = isOrganic ? kOrganic : FirstPresent(data, {"af_adset", "adset", "adset_id"});
        SendEvent("conversion_data_saved", VeloraUtils::ToJson(saved));
    }));
}

void Lumarel::SetUserSource(const std::string& userSource) {
    // Takes effect at once, without waiting for the SDK, so attribution that arrives later
    // overwrites it.
    lumarelSavedSettings.source = source = userSource;
    SaveSettings();
}

}  // namespace gobble::velora
