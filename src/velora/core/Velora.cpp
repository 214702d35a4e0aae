/*
 * Runs the kit's start-up and gives the rest of the program its services. State that must exist
 * before the component does lives in one process-wide Statics; services made during start-up
 * belong to the component. OnCreate starts two routines: StartUp creates the services over several
 * frames and ends in BecomeReady, while the other fetches the ads configuration. Accessors that go
 * through Instance throw until BecomeReady has run and the ads ones until OnCreate has, but
 * logger, analytics, threading, lifecycle manager and settings can be had earlier.
 */
#include "velora/core/Velora.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/platform/Http.h"
#include "engine/scene/Engine.h"
#include "velora/ads/AdsService.h"
#include "velora/ads/AdsServiceInitializer.h"
#include "velora/analytics/AnalyticsService.h"
#include "velora/analytics/KitEvents.h"
#include "velora/analytics/LazyAnalyticsService.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/AppStoreService.h"
#include "velora/core/BuildInfoService.h"
#include "velora/core/DataService.h"
#include "velora/core/Exceptions.h"
#include "velora/core/FirebaseInit.h"
#include "velora/core/LifecycleManager.h"
#include "velora/core/LoggerOutputs.h"
#include "velora/core/LoggerService.h"
#include "velora/core/ServiceEndpoints.h"
#include "velora/core/TimeUtils.h"
#include "velora/core/UAService.h"
#include "velora/core/VeloraBaseServices.h"
#include "velora/core/VeloraExceptionTracker.h"
#include "velora/core/VeloraMainThreadDispatcher.h"
#include "velora/core/VeloraSessionTracker.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

namespace gobble::velora {
namespace {

constexpr const char* kNotInitialized = "Velora is not initialized";

/// What the kit has from its first use to the end of the process.
struct Statics {
    std::vector<std::shared_ptr<IServiceLoader>> serviceLoaders;
    std::shared_ptr<ILoggerService> logger = std::make_shared<LoggerService>(
        std::vector<std::shared_ptr<ILoggerOutput>>{std::make_shared<UnityConsoleLoggerOutput>()});
    std::shared_ptr<LazyAnalyticsService> analytics = std::make_shared<LazyAnalyticsService>();
    LifecycleManager lifecycleManager;
    std::shared_ptr<AdsService> ads;
    std::shared_ptr<IThreadingService> threading;
    std::optional<AppRegistrySettings> settings;
    // Set by the first OnCreate and not cleared afterwards, so it also turns away a component
    // created after start-up.
    bool isLoading = false;
    Ref<Velora> instance;
    std::atomic<bool> isInitialized = false;  // other threads cannot look at `instance`
};

Statics& Kit() {
    // Never destroyed: an SDK's threads may still log while the process exits.
    static Statics& statics = *new Statics();
    return statics;
}

// Needs OnCreate and not readiness, so ads can be turned off while start-up is still going on.
AdsService& AdsFacade() {
    if (!Kit().ads) throw InvalidOperationError(kNotInitialized);
    return *Kit().ads;
}

// Creates the dispatcher's scene object on the first call and keeps its service. StartUp gets here
// through BaseServices at the latest.
const std::shared_ptr<IThreadingService>& ThreadingService() {
    if (!Kit().threading) {
        const Ref<SceneObject> object = SceneObject::Create("Velora-MainThreadDispatcher");
        Kit().threading = object->AddComponent<VeloraMainThreadDispatcher>()->Service();
    }
    return Kit().threading;
}

void LogMilestone(std::string_view milestone, float seconds) {
    Velora::Logger().Log(Velora::LoggerOrigin, fmt::format("{} @ {}s", milestone, NumberText::Fixed(seconds, 2)));
}

const char* NameOf(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "";
}

// Runs next to StartUp, which does not wait for it. The body is parsed to see whether it is a
// valid configuration; one with timestamp 0 ends the routine with neither event nor error.
Routine FetchAdsRemoteConfig() {
    const float requestStart = TimeUtils::GetSecondsSinceProcessStarted();
    const HttpRequest request{.url = ServiceEndpoints::Url(ServiceEndpoints::Current().kitHost, "/remoteConfig")};
    HttpCall call = Http::Get(request);
    while (!call.Poll()) co_await NextFrame();

    const HttpResponse& response = call.Response();
    HttpResult result = response.result;
    if (result == HttpResult::Success) {
        try {
            const auto config = VeloraUtils::FromJson<Velora::AdsConfig>(response.body);
            if (config.timestamp != 0) {
                Velora::Analytics().TrackEvent(SubsystemLoadEvent("AdsRemoteConfig", Velora::Version, requestStart));
            }
            co_return;
        } catch (const JsonError&) {
            // A portal page in place of the answer, say: the same as a body that could not be decoded.
            result = HttpResult::DataProcessingError;
        }
    }
    Velora::Logger().LogError(Velora::LoggerOrigin, fmt::format("Remote config download error {}", NameOf(result)));
}

// Init is called only from the Initial state, since other code may have started it already.
// StartUp goes no further until the state is Initialized, as later steps read the remote
// configuration.
Routine StartLumarel() {
    SystemLoadTracking::LumarelInitStarted = TimeUtils::GetSecondsSinceProcessStarted();
    if (Lumarel::CurrentState == Lumarel::State::Initial) Lumarel::Init();
    while (Lumarel::CurrentState != Lumarel::State::Initialized) co_await RealSeconds(Velora::InitCheckInterval);
    SystemLoadTracking::LumarelInitialized = TimeUtils::GetSecondsSinceProcessStarted();
    SystemLoadTracking::LumarelInitializedActivity = TimeUtils::GetSecondsSinceUnityPlayerActivityCreation();
}

void CheckRemoteConfig() {
    if (!LumarelRemoteConfig::version.empty()) return;
    Velora::Logger().LogError(Velora::LoggerOrigin, "Remote config is not set",
                              MakeException("LumarelRemoteConfig version is empty"));
}

}  // namespace

bool Velora::Initialized() {
    return Kit().isInitialized;
}

bool Velora::IsDebugDevice() {
    return Lumarel::debugDevice;
}

ILoggerService& Velora::Logger() {
    return *Kit().logger;
}

IAnalyticsService& Velora::Analytics() {
    return *Kit().analytics;
}

IThreadingService& Velora::Threading() {
    return *ThreadingService();
}

ILifecycleManager& Velora::LifecycleManager() {
    return Kit().lifecycleManager;
}

// Loads the settings on the first call and gives the same object afterwards, so references to it
// or to its market configuration stay valid.
const AppRegistrySettings& Velora::Settings() {
    if (!Kit().settings) Kit().settings = AppRegistrySettingsResolver::Load();
    return *Kit().settings;
}

const AppMarketConfig& Velora::CurrentAppMarketConfig() {
    return Settings().config.android.googlePlay;
}

// Compares pointers, so two loaders of one class may both register. To be loaded, one has to be
// registered before StartUp finishes its loop.
void Velora::RegisterServiceLoader(std::shared_ptr<IServiceLoader> loader) {
    if (std::ranges::count(Kit().serviceLoaders, loader) > 0) {
        throw InvalidOperationError("Service loader is already registered");
    }
    Kit().serviceLoaders.push_back(std::move(loader));
}

IAdsService& Velora::Ads() {
    return AdsFacade();
}

bool Velora::IsAdsDisabled() {
    return AdsFacade().IsPermanentlyDisabled();
}

void Velora::DisableAds() {
    AdsFacade().DisableAdsService();
}

IDataService& Velora::Data() {
    return *Instance()._dataService;
}

IUAService& Velora::UA() {
    return *Instance()._uaService;
}

IAppStoreService& Velora::AppStore() {
    return *Instance()._appStoreService;
}

IBuildInfoService& Velora::BuildInfoService() {
    return *Instance()._buildInfoService;
}

// Instance comes first, so nothing changes if the kit is not ready. The ads are then started in a
// new routine, here without the UA service, and may still be starting when this returns.
void Velora::EnableAds() {
    Velora& kit = Instance();
    AdsFacade().EnableAdsService();
    VeloraBaseServices services = kit.BaseServices();
    services.UaService = nullptr;
    kit.StartRoutine(kit.StartAds(std::move(services)));
}

Velora& Velora::Instance() {
    if (!Kit().instance) throw InvalidOperationError(kNotInitialized);
    return *Kit().instance;
}

// The first component wins; a later one destroys its whole object before it touches shared state.
void Velora::OnCreate() {
    if (Kit().isLoading) {
        GetObject().Destroy();
        return;
    }
    Kit().ads = std::make_shared<AdsService>();
    Kit().isLoading = true;
    if (_settingsContainer && _settingsContainer->adjustTemplate) _settingsContainer->adjustTemplate->Clone();
    GetObject().KeepAcrossScenes();
    StartRoutine(StartUp());
    StartRoutine(FetchAdsRemoteConfig());
}

void Velora::OnDestroy() {
    // A duplicate that OnCreate turned away also ends here and must leave the lifecycle manager of
    // the live kit alone.
    if (Kit().instance.Get() == this) LifecycleManager().Dispose();
}

// Steps need what stands above them: the exception tracker reads the remote configuration,
// analytics reads the build info, data and UA services, and ads takes the bundle from
// BaseServices. The waits in between spread the work over frames.
Routine Velora::StartUp() {
    const float startTime = TimeUtils::GetSecondsSinceProcessStarted();
    // The logger keeps the key, so an output added later receives the version too.
    Logger().SetCustomKey(LoggerOrigin, Version);
    LogMilestone("Initializing", startTime);
    StartBuildInfo();
    co_await NextFrame();

    if (_extension) co_await _extension->OnPreInit();
    co_await StartLumarel();

    StartExceptionTracker();
    co_await NextFrame();

    _dataService = std::make_shared<DataService>(Settings());
    co_await NextFrame();

    _uaService = std::make_shared<UAService>();
    co_await NextFrame();

    // Taken once data and UA exist, because the bundle copies the pointers as they are now.
    // Analytics is initialized only afterwards, but its pointer leads to the same lazy object, so
    // the copy needs no update.
    const VeloraBaseServices services = BaseServices();
    StartAnalytics();
    co_await NextFrame();

    co_await StartAds(services);

    _appStoreService = std::make_shared<AppStoreService>();
    co_await NextFrame();

    _sessionTracker = GetObject().AddComponent<VeloraSessionTracker>();
    _sessionTracker->Init(_dataService);
    co_await NextFrame();

    // By index, because a loader may register another.
    for (std::size_t i = 0; i < Kit().serviceLoaders.size(); ++i) co_await Kit().serviceLoaders[i]->Load(*this);
    // The loaders ran before this, so inside Load the accessors that use Instance still throw, and
    // a loader has to work with the reference it is given.
    BecomeReady(startTime);
}

void Velora::StartBuildInfo() {
    // The namespace is spelled out because inside the class the plain name means the accessor
    // Velora::BuildInfoService.
    _buildInfoService = std::make_shared<velora::BuildInfoService>();
    // The editor skips both messages, but the service is made first, as StartAnalytics reads it
    // there too.
    if (Engine::IsEditor()) return;

    if (const std::optional<BuildInfo>& info = _buildInfoService->BuildInfo()) {
        Logger().Log(LoggerOrigin,
                     fmt::format("BuildInfoService is ready : id [{}] git ref [{}]", info->Id, info->GitRef));
    } else {
        Logger().LogWarning(LoggerOrigin, "BuildInfoService is not available");
    }
}

void Velora::StartExceptionTracker() {
    _exceptionTracker = GetObject().AddComponent<VeloraExceptionTracker>();
    const ExceptionTracking& tracking = Lumarel::remoteConfig.exceptionTracking;
    if (tracking.enabled) {
        _exceptionTracker->Init(tracking.timeout, tracking.logLevels);
    } else {
        _exceptionTracker->Disable();
    }
}

void Velora::StartAnalytics() {
    GetObject().AddComponent<FirebaseInit>()->SetLoggerService(Logger());

    const std::string buildId = _buildInfoService->IsAvailable() ? _buildInfoService->BuildInfo()->Id : "";
    Kit().analytics->Initialize(
        std::make_shared<AnalyticsService>(_dataService->CpaEvents(), _dataService->CurrentConfigVersion(),
                                           _dataService->InitialConfigVersion(), buildId, _uaService));

    if (_dataService->IsFirstGameStart()) Analytics().TrackEvent(FirstGameStartEvent());
    Analytics().TrackEvent(GameStartEvent(_dataService->SessionSerialNumber(), Lumarel::isLocalConfig));
}

// Takes the services by value, since a reference could dangle while the routine is suspended.
Routine Velora::StartAds(VeloraBaseServices services) {
    const AdsServiceInitializerContext context{std::move(services), Kit().ads, CurrentAppMarketConfig()};
    const auto initializer = AdsServiceInitializerFactory().Create(context);
    _adsInitializers.push_back(initializer);

    // Dropped when the routine ends; callers reach the ads through the facade handed over in the
    // context.
    std::shared_ptr<IAdsService> service;
    co_await initializer->Initialize(service);
}

void Velora::BecomeReady(float startTime) {
    // The instance is set before the flag, so main-thread code that finds the kit initialized can
    // use Instance at once.
    Kit().instance = this;
    Kit().isInitialized = true;

    const SubsystemLoadEvent loaded(LoggerOrigin, Version, startTime);
    LogMilestone("Initialized", loaded.ProcessTime);
    Analytics().TrackEvent(loaded);
    if (_exceptionTracker) _exceptionTracker->ReportStoredEntries();
    CallAfter(PostInitDelay, CheckRemoteConfig);
}

VeloraBaseServices Velora::BaseServices() const {
    return {
        .Logger = Kit().logger,
        .BuildInfo = _buildInfoService,
        .Data = _dataService,
        .Analytics = Kit().analytics,
        .Ads = Kit().ads,
        .Threading = ThreadingService(),
        .UaService = _uaService,
        .Extension = _extension,
    };
}

}  // namespace gobble::velora
