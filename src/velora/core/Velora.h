#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "velora/core/ILoggerService.h"

namespace gobble::velora {

class IAdsService;
class IAnalyticsService;
class IAppStoreService;
class IBuildInfoService;
class IDataService;
class ILifecycleManager;
class IThreadingService;
class IUAService;
class Velora;
class VeloraExceptionTracker;
class VeloraSessionTracker;
struct AppMarketConfig;
struct AppRegistrySettings;
struct VeloraBaseServices;
template <class Service>
class IServiceInitializer;

/// Something of the app's own that starts as the last step of the kit's start-up.
class IServiceLoader {
public:
    virtual ~IServiceLoader() = default;

    virtual Routine Load(Velora& kit) = 0;
};

/// The assets that the kit object needs.
struct VeloraSettingsContainer {
    Ref<SceneObject> adjustTemplate;

    RECORD_FIELDS(VeloraSettingsContainer, adjustTemplate)
};

/// The service kit: the component starts the services, one step a frame, and the statics hand them out.
class Velora final : public Component {
public:
    /// The app's hooks into the start-up. Both routines are waited for.
    class IExtension {
    public:
        virtual ~IExtension() = default;

        virtual Routine OnPreInit() = 0;
        virtual Routine ShowDefaultConsentDialog() = 0;
    };

    /// The answer of the kit maker's remote-config endpoint.
    struct AdsConfig {
        std::int64_t timestamp = 0;

        RECORD_FIELDS(AdsConfig, timestamp)
    };

    /// Marks a scene field that accepts only components implementing `Interface`.
    template <class Interface>
    using InterfaceTypeAttribute = Ref<Interface>;

    static constexpr const char* Version = "1.5.7-applovindowngrade-rc1";
    static constexpr const char* LoggerOrigin = "Velora";
    static constexpr float InitCheckInterval = 0.1f;  // real seconds
    static constexpr float PostInitDelay = 1.0f;      // game seconds

    // From the first moment, on any thread.
    static bool Initialized();
    static bool IsDebugDevice();
    static ILoggerService& Logger();
    static IAnalyticsService& Analytics();
    /// The first call creates the dispatcher and has to be made on the main thread.
    static IThreadingService& Threading();

    // From the first moment, on the main thread like all that follows.
    static ILifecycleManager& LifecycleManager();
    static const AppRegistrySettings& Settings();
    static const AppMarketConfig& CurrentAppMarketConfig();
    static void RegisterServiceLoader(std::shared_ptr<IServiceLoader> loader);

    // Once the kit object exists; they throw `InvalidOperationError` before.
    static IAdsService& Ads();
    static bool IsAdsDisabled();
    static void DisableAds();

    // Once the kit is `Initialized`; they throw `InvalidOperationError` before.
    static IDataService& Data();
    static IUAService& UA();
    static IAppStoreService& AppStore();
    static IBuildInfoService& BuildInfoService();
    static void EnableAds();

private:
    static Velora& Instance();

    void OnCreate() override;
    void OnDestroy() override;

    Routine StartUp();
    void StartBuildInfo();
    void StartExceptionTracker();
    void StartAnalytics();
    Routine StartAds(VeloraBaseServices services);
    void BecomeReady(float startTime);
    VeloraBaseServices BaseServices() const;

    Asset<VeloraSettingsContainer> _settingsContainer;
    InterfaceTypeAttribute<IExtension> _extension;

    Ref<VeloraExceptionTracker> _exceptionTracker;
    Ref<VeloraSessionTracker> _sessionTracker;
    std::shared_ptr<IBuildInfoService> _buildInfoService;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<IUAService> _uaService;
    std::shared_ptr<IAppStoreService> _appStoreService;
    /// Kept because the mediation calls back into an ads start-up long after its routine has ended.
    std::vector<std::shared_ptr<IServiceInitializer<IAdsService>>> _adsInitializers;

    SCENE_FIELDS(Velora, _settingsContainer, _extension)
};

}  // namespace gobble::velora
