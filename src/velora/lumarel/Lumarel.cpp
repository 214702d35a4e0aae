/*
 * Runs the SDK's life cycle around static state that other code reads directly. `Init` loads the
 * saved settings, creates the scene object and starts `StartUp`, which waits for the advertising
 * id and the remote configuration before it sets the state to `Initialized`. Only then do the
 * first `app_start` event and the frame-rate pings follow. Later, the focus and pause callbacks
 * time the stay in the background and may announce a new session.
 */
#include "velora/lumarel/Lumarel.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/Engine.h"
#include "sdk/LumarelJava.h"
#include "velora/ads/IAdsService.h"
#include "velora/analytics/KitEvents.h"
#include "velora/core/AppStoreService.h"
#include "velora/core/ServiceEndpoints.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/FrameRatePings.h"
#include "velora/lumarel/LumarelConfig.h"
#include "velora/lumarel/LumarelDebug.h"
#include "velora/lumarel/LumarelPlatformManager.h"
#include "velora/lumarel/LumarelRemoteConfig.h"
#include "velora/lumarel/LumarelServerManager.h"

namespace gobble::velora {
namespace {

constexpr const char* kSettingsFile = "LumarelSettings.json";
constexpr double kAdvertisingIdTimeout = 2.0;   // real seconds
constexpr double kConfigPollInterval = 0.1;     // game seconds
constexpr std::int64_t kNewSessionAfter = 120;  // seconds in the background

LumarelSavedSettings LoadSettings() {
    // A missing file and one that cannot be read or parsed both give default settings, so start-up
    // goes on either way.
    if (!Files::Exists(Lumarel::lumarelSavePath)) return {};
    try {
        return VeloraUtils::FromJson<LumarelSavedSettings>(Files::Read(Lumarel::lumarelSavePath));
    } catch (const std::exception&) {
        Log::Error("Lumarel save file was invalid!");
        return {};
    }
}

/// Leaves the id empty when the lookup takes too long.
Routine DetermineAdvertisingId() {
    sdk::ILumarelJava& java = sdk::Get<sdk::ILumarelJava>();
    const double deadline = Time::Now(Clock::Real) + kAdvertisingIdTimeout;
    java.determineAdvertisingInfo();
    // Yields a frame between checks so that the main thread keeps running; the id is read only
    // once the check turns false.
    while (java.CheckIdfa()) {
        if (Time::Now(Clock::Real) >= deadline) co_return;
        co_await NextFrame();
    }
    Lumarel::deviceIDFA = java.IDFA();
}

void AdoptConfigVersion() {
    // Without a version in the configuration, the app's own version from `Init` stays in place.
    if (!LumarelRemoteConfig::version.empty()) Lumarel::appVersion = LumarelRemoteConfig::version;

    std::string& lastVersion = Lumarel::lumarelSavedSettings.lastRemoteConfigVersion;
    // The event carries the old version, so it must be sent before the assignment below overwrites
    // it. With "7" saved and "8" current, it reports "7"; with nothing saved, the version is
    // stored silently.
    if (!lastVersion.empty() && lastVersion != Lumarel::appVersion) {
        Velora::Analytics().TrackEvent(AppConfigUpdateEvent(lastVersion));
    }
    lastVersion = Lumarel::appVersion;
    Lumarel::SaveSettings();
}

std::int64_t RoundedUnixSeconds() {
    return std::llround(DateTime::UtcNow().SinceUnixEpoch().TotalSeconds());
}

}  // namespace

void Lumarel::Init() {
    CurrentState = State::Initializing;
    // Must be set before the settings are loaded or saved, since both use this path.
    lumarelSavePath = Engine::DataFolder() / kSettingsFile;

    const Ref<SceneObject> object = SceneObject::Create("[Lumarel]");
    object->KeepAcrossScenes();
    instance = object->AddComponent<Lumarel>();

    const DeviceFacts& facts = Device::Facts();
    lumarelSavedSettings = LoadSettings();
    // The first id found is saved and reused, so `deviceId` stays the same even if the device
    // later reports another one.
    if (lumarelSavedSettings.deviceId.empty()) {
        lumarelSavedSettings.deviceId = facts.uniqueId;
        SaveSettings();
    }
    appVersion = facts.appVersion;
    device = facts.model;
    deviceOS = facts.operatingSystem;
    deviceId = lumarelSavedSettings.deviceId;
    source = lumarelSavedSettings.source;
    campaign = lumarelSavedSettings.campaign;
    noAds = lumarelSavedSettings.noads;

    instance->StartRoutine(StartUp());
}

Routine Lumarel::StartUp() {
    co_await DetermineAdvertisingId();

    const std::string loadedVersion = lumarelSavedSettings.remoteConfigLoadedVersion;
    // True only when a version was recorded and it differs from the running app: "1.4" recorded
    // under app 1.5 gives true, while an empty or equal one gives false.
    const bool firstConfigLoaded = !loadedVersion.empty() && loadedVersion != Device::Facts().appVersion;
    // Runs alongside this routine, which goes no further until the `initialized` flag is set.
    instance->StartRoutine(LumarelRemoteConfig::RemoteConfigRoutine(firstConfigLoaded));
    while (!LumarelRemoteConfig::initialized) co_await Seconds(kConfigPollInterval);
    AdoptConfigVersion();

    LumarelPlatformManager::Init(appToken(), LumarelConfig::gameId());
    // Has to precede `SendEvent`, which drops events in any other state.
    CurrentState = State::Initialized;
    SendEvent("app_start", "");
    instance->StartRoutine(SendFrameRatePings());
}

void Lumarel::NoAds() {
    // The saved flag carries the choice over to the next start; `noAds` is the copy that the ad
    // methods check. Both are set before `Velora::Ads()`, which throws while there is no kit
    // object.
    lumarelSavedSettings.noads = noAds = true;
    SaveSettings();
    Velora::Ads().HideBanner();
}

bool Lumarel::InterstitialAvailable(const std::string& /*adPlacement*/) {
    // With ads switched off, the kit is not asked at all.
    return !noAds && Velora::Ads().IsInterstitialReadyForShow();
}

void Lumarel::ShowBanner() {
    if (!noAds) Velora::Ads().ShowBanner();
}

void Lumarel::ShowRatePopup() {
    Velora::AppStore().ShowRateUsDialog(*instance);
}

std::string Lumarel::GetLocalizedText(const std::string& key, const TextValue& val1, const TextValue& val2,
                                      const TextValue& val3, const TextValue& val4, const TextValue& val5) {
    return LumarelLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void Lumarel::OverrideLanguage(LumarelLanguages language) {
    LumarelLocalization::OverrideLanguage(language);
}

int Lumarel::GetServerTime() {
    return LumarelServerManager::GetServerTime();
}

void Lumarel::SaveSettings() {
    try {
        // Writes the whole record, so after a failed save the next successful one also brings the
        // missed changes to disk.
        Files::Replace(lumarelSavePath, VeloraUtils::ToJson(lumarelSavedSettings));
    } catch (const std::exception& error) {
        Log::Error("Setting save exception: {}", error.what());
    }
}

HttpRequest Lumarel::AuthorizedRequest(std::string url, float timeoutSeconds) {
    return {
        .url = std::move(url),
        .headers = {{"Authorization", "Bearer " + appToken()}},
        .timeoutSeconds = timeoutSeconds,
    };
}

const std::string& Lumarel::appToken() {
    return ServiceEndpoints::Current().appToken;
}

void Lumarel::OnEnable() {
    // Forwards log entries only while the component is enabled; `OnDisable` drops the listener.
    _logListener.emplace(
        [](const LogEntry& entry) { LumarelDebug::LogCallback(entry.message, entry.stackTrace, entry.type); });
}

void Lumarel::OnDisable() {
    _logListener.reset();
}

void Lumarel::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        // Focus lost at second 1000 and regained at 1119 continues the session; at 1120 a new one
        // begins. A stamp of 0 means that the app has not yet been away.
        timePause = RoundedUnixSeconds();
    } else if (timePause > 0 && RoundedUnixSeconds() - timePause >= kNewSessionAfter) {
        LumarelPlatformManager::Init(appToken(), LumarelConfig::gameId());
        SendEvent("app_start", "");
    }
}

void Lumarel::OnPause(bool isPaused) {
    // Overwrites the stamp of a focus loss, so the absence counts from whichever came last.
    if (isPaused) timePause = DateTime::UtcNow().UnixSeconds();
}

}  // namespace gobble::velora
