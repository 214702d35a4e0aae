/*
 * Brings the remote configuration into the static fields of `Lumarel` and `LumarelRemoteConfig`.
 * The routine first applies a local copy, the cache or else the built-in one, so that there are
 * settings even if the network fails, and then asks the server. A downloaded text is parsed in
 * full before it is applied or cached. Depending on `firstConfigLoaded`, the download either takes
 * effect now or only renews the cache for a later start.
 */
#include "velora/lumarel/LumarelRemoteConfig.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/Engine.h"
#include "velora/core/ServiceEndpoints.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelConfig.h"

namespace gobble::velora {
namespace {

constexpr float kTimeoutSeconds = 5.0f;
constexpr int kStatusOk = 200;
// Both bounds have nine digits, and so has each request id.
constexpr int kFirstRequestId = 100'000'000;
constexpr int kRequestIdEnd = 900'000'000;

/// A text that has been read through, so that applying it cannot fail halfway.
struct Document {
    explicit Document(const std::string& text)
        : json(JsonValue::Parse(text)), config(VeloraUtils::FromJson<LumarelRemoteJSONConfig>(json)) {}

    // Must stay declared before `config`, whose initialiser reads it: members are built in the
    // order of their declaration.
    JsonValue json;
    LumarelRemoteJSONConfig config;
};

void LogInfo(const std::string& message) {
    Velora::Logger().Log(LumarelRemoteConfig::LoggerOrigin, message);
}

void LogError(const std::string& message, const std::exception_ptr& cause = {}) {
    Velora::Logger().LogError(LumarelRemoteConfig::LoggerOrigin, message, cause);
}

/// Of the installed app; `Lumarel::appVersion` turns into the configuration's version.
const std::string& AppVersion() {
    return Device::Facts().appVersion;
}

// The app version is part of the name, so an updated app does not pick up the cache of the version
// before it. Game abc at version 1.2 gives GameConfig_abc_1.2, for the cache file and the built-in
// resource alike.
std::string CopyName(const std::string& gameId, const std::string& appVersion) {
    return fmt::format("GameConfig_{}_{}", gameId, appVersion);
}

std::filesystem::path CachePath(const std::string& name) {
    return Engine::DataFolder() / name;
}

void Apply(const Document& document) {
    const LumarelRemoteJSONConfig& config = document.config;
    LumarelRemoteConfig::remoteJsonConfig = config;
    Lumarel::remoteConfig = config.game_config;
    Lumarel::debugDevice = config.debug;
    Lumarel::mediationDebugger = config.mediation_debugger;
    LumarelLocalization::Setup(config.localization);
    LumarelRemoteConfig::gameSettings = config.game_settings;
    LumarelRemoteConfig::gameInternalSettings = config.internals;
    LumarelRemoteConfig::adsConfig = config.ad_config;
    LumarelRemoteConfig::adsInternalSettings = config.ad_internals;
    LumarelRemoteConfig::version = config.version;

    // Taken from the parsed JSON and not from the struct, so keys without a field in
    // `RemoteGameConfig` are kept. A document without this object leaves the earlier text in
    // place.
    const JsonValue gameConfig = document.json["game_config"];
    if (!gameConfig.IsNull()) Lumarel::remoteConfigJson = gameConfig.ToString();
}

// The empty text means "try the next source". A missing file gives it silently, while an empty or
// unreadable one is logged as well.
std::string ReadCache(const std::string& name) {
    try {
        if (!Files::Exists(CachePath(name))) return {};
        std::string text = Files::Read(CachePath(name));
        if (text.empty()) LogError(fmt::format("LoadLocalGameConfig: the cached {} is empty and is passed over", name));
        return text;
    } catch (const std::exception& error) {
        LogError(fmt::format("LoadLocalGameConfig exception: {}", error.what()));
        return {};
    }
}

std::string ReadBuiltInCopy(const std::string& name) {
    return VeloraUtils::LoadTextResource(name).value_or("");
}

bool TryApplyLocalCopy(std::string (*read)(const std::string&), const std::string& name) {
    try {
        const std::string text = read(name);
        if (text.empty()) return false;
        // The document is parsed before `Apply` starts, so a damaged cache throws here with the
        // settings untouched, and the caller can go on to the built-in copy.
        Apply(Document(text));
        Lumarel::isLocalConfig = true;
        LogInfo("Local config loaded");
        return true;
    } catch (const std::exception& error) {
        LogError(fmt::format("LoadLocalGameConfig Resources exception: {}", error.what()), std::current_exception());
        return false;
    }
}

// Deletes the cache as well, so that the next start does not read it again.
void FallBackToBuiltInCopy() {
    const std::string name = CopyName(LumarelConfig::gameId(), AppVersion());
    std::error_code ignored;  // a cache that cannot be deleted is passed over all the same
    std::filesystem::remove(CachePath(name), ignored);
    TryApplyLocalCopy(ReadBuiltInCopy, name);
}

void TakeDownload(const std::string& text, bool onlyRefreshesCache) {
    constexpr const char* kFailure = "Failed to download remote config";
    // Tells a text that could not be parsed from a failure in a later step. Broken JSON during a
    // refresh leaves this false, and the cache and the running settings stay as they are. Broken
    // JSON on a first load, or a failure after parsing in either mode, leads to the built-in copy.
    bool isReadable = false;
    try {
        const Document document(text);
        isReadable = true;
        if (!onlyRefreshesCache) {
            Apply(document);
            Lumarel::lumarelSavedSettings.remoteConfigLoadedVersion = AppVersion();
            Lumarel::SaveSettings();
        }
        // Comes after parsing, so unreadable text never replaces the cache. The text is stored as
        // it was received.
        LumarelRemoteConfig::EmbedConfig(text, LumarelConfig::gameId());
    } catch (const std::exception&) {
        // A refresh that brings rubbish must not cost the good cache that the running game was started from.
        if (isReadable || !onlyRefreshesCache) FallBackToBuiltInCopy();
        LogError(kFailure, std::current_exception());
    }
}

}  // namespace

Routine LumarelRemoteConfig::RemoteConfigRoutine(bool firstConfigLoaded) {
    LoadLocalGameConfig(LumarelConfig::gameId(), AppVersion());
    // Start-up goes on at once in this case. Otherwise it is held until the request has ended, and
    // the flag is then set whatever the outcome.
    if (firstConfigLoaded) initialized = true;

    HttpCall call = Http::Get(Lumarel::AuthorizedRequest(GetEndPoint(), kTimeoutSeconds));
    while (!call.Poll()) co_await NextFrame();

    TakeResponse(call.Response(), firstConfigLoaded);
    initialized = true;
}

void LumarelRemoteConfig::TakeResponse(const HttpResponse& response, bool firstConfigLoaded) {
    if (response.result == HttpResult::ConnectionError) {
        LogError("Error: " + response.error);
    } else {
        LogInfo(fmt::format("Configuration response: {} bytes", response.body.size()));
        // Any other status, such as 404, changes nothing, and the local copy applied earlier stays
        // in force.
        if (response.status == kStatusOk) TakeDownload(response.body, firstConfigLoaded);
    }
}

void LumarelRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& localVersion) {
    const std::string name = CopyName(gameId, localVersion);
    if (!TryApplyLocalCopy(ReadCache, name)) TryApplyLocalCopy(ReadBuiltInCopy, name);
}

std::string LumarelRemoteConfig::GetEndPoint() {
    // The ids are escaped because a character such as & or / in one of them would otherwise change
    // the structure of the address.
    const auto escape = ServiceEndpoints::Escape;
    const std::string path =
        fmt::format("/mobile/configs/{}/{}", escape(LumarelConfig::gameId()), escape(AppVersion()));
    const std::string query =
        fmt::format("?request_id={}&device_idfa={}&device_id={}", Random::Range(kFirstRequestId, kRequestIdEnd),
                    escape(Lumarel::deviceIDFA), escape(Lumarel::deviceId));
    return ServiceEndpoints::Url(ServiceEndpoints::Current().configHost, path + query);
}

void LumarelRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    Files::Replace(CachePath(CopyName(gameId, AppVersion())), jsonString);
}

JsonValue LumarelRemoteConfig::BuiltInGameConfig() {
    // Goes past the cache and applies nothing, so the settings in use are not affected.
    const std::string text = ReadBuiltInCopy(CopyName(LumarelConfig::gameId(), AppVersion()));
    return text.empty() ? JsonValue() : JsonValue::Parse(text)["game_config"];
}

}  // namespace gobble::velora
