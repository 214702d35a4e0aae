#pragma once

#include <string>

#include "engine/platform/Http.h"
#include "engine/scene/Routine.h"
#include "velora/core/JsonValue.h"
#include "velora/lumarel/LumarelRemoteJSONConfig.h"

namespace gobble::velora {

/// Applies the local copy of the remote configuration, then downloads, applies and caches the current one.
class LumarelRemoteConfig {
public:
    static constexpr const char* LoggerOrigin = "LumarelRemoteConfig";

    static inline LumarelRemoteJSONConfig remoteJsonConfig;
    static inline LumarelGameSettings gameSettings;
    static inline LumarelGameInternals gameInternalSettings;
    static inline LumarelAdsConfig adsConfig;
    static inline LumarelAdsInternals adsInternalSettings;
    static inline std::string version;       // empty until a document is applied
    static inline bool initialized = false;  // start-up may go on

    /// With `firstConfigLoaded` nobody waits for the download, and it only refreshes the cache.
    static Routine RemoteConfigRoutine(bool firstConfigLoaded);
    /// What the routine does with the server's answer: logs it, and applies and caches a document that it brings.
    static void TakeResponse(const HttpResponse& response, bool firstConfigLoaded);

    /// Applies the cached copy, or else the built-in one.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& localVersion);
    /// The address of the download, with a fresh request id; empty while no host is set.
    static std::string GetEndPoint();
    /// Writes the cache of this app version.
    static void EmbedConfig(const std::string& jsonString, const std::string& gameId);

    /// The `game_config` object of the built-in copy; null without one. Throws `JsonError`.
    static JsonValue BuiltInGameConfig();
};

}  // namespace gobble::velora
