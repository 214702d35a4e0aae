#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "velora/core/MainThreadLogListener.h"
#include "velora/core/RemoteGameConfig.h"
#include "velora/lumarel/LumarelLanguages.h"
#include "velora/lumarel/LumarelSavedSettings.h"

namespace gobble {
struct HttpRequest;
}

namespace gobble::velora {

/// The game-service SDK: starts it, forwards events to its Java half and keeps its settings file. Main thread only.
class Lumarel final : public Component {
public:
    enum class State { Initial, Initializing, Initialized };

    using ConversionData = std::map<std::string, std::string>;
    using TextValue = std::optional<std::string>;

    static inline State CurrentState = State::Initial;
    static inline Ref<Lumarel> instance;
    static inline LumarelSavedSettings lumarelSavedSettings;
    static inline std::string trackingPopupStatus;
    static inline RemoteGameConfig remoteConfig;
    static inline std::optional<std::string> remoteConfigJson;  // the text of `game_config`, once one is applied
    static inline std::atomic<bool> debugDevice = false;        // any thread may read it
    static inline bool mediationDebugger = false;
    static inline int framesCountFPS = 0;
    static inline std::int64_t timePause = 0;  // Unix seconds
    static inline std::string appVersion;      // the configuration's version, if it has one, once start-up is over
    static inline std::string device;
    static inline std::string deviceId;
    static inline std::string deviceIDFA;
    static inline std::string deviceOS;
    static inline std::string lumarelSavePath;
    static inline bool _level_started = false;
    static inline bool _stage_started = false;
    static inline std::string source;
    static inline std::string campaign;
    static inline std::string creative;
    static inline std::string tracker;
    static inline std::string externalDeviceId;
    static inline std::string sourceAppId;
    static inline bool noAds = false;
    static inline bool isLocalConfig = false;  // a local copy was applied, whether or not a download replaced it

    static void Init();

    // Events are dropped until the state is `Initialized`. Without a level and a stage they carry the saved ones.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void LevelStart(int level);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);

    // These two take effect once the state is `Initialized`.
    static void SendAttribution(const std::string& attributionSource, const std::string& attributionCampaign,
                                const std::string& attributionCreative, const std::string& attributionTrackerToken,
                                const std::string& attributionExternalDeviceId, const std::string& attributionAdgroup);
    static void SendConversionData(ConversionData conversionDataDictionary, const std::string& conversionData);
    static void SetUserSource(const std::string& userSource);

    static void NoAds();
    static bool InterstitialAvailable(const std::string& adPlacement);
    static void ShowBanner();
    static void ShowRatePopup();
    static std::string GetLocalizedText(const std::string& key, const TextValue& val1 = {}, const TextValue& val2 = {},
                                        const TextValue& val3 = {}, const TextValue& val4 = {},
                                        const TextValue& val5 = {});
    static void OverrideLanguage(LumarelLanguages language);
    static int GetServerTime();
    void TrackingPopupCallback(const std::string& status) { trackingPopupStatus = status; }

    /// Writes `lumarelSavedSettings` to its file; a failure is logged.
    static void SaveSettings();
    /// A request to the backend that carries the app token.
    static HttpRequest AuthorizedRequest(std::string url, float timeoutSeconds);

private:
    static const std::string& appToken();
    static Routine StartUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { ++framesCountFPS; }
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;

    std::optional<MainThreadLogListener> _logListener;

    SCENE_FIELDS(Lumarel)
};

}  // namespace gobble::velora
