/*
 * Runs the ads start-up as a chain of callbacks and routines: ad screening is launched, consent is
 * settled, then the mediation is initialized and its ad units are loaded. The consent branches all
 * lead to InitAdsService, at once or after a dialog, and that call releases the waiting StartUp
 * routine. The answer travels in _hasUserConsent, which has to be set before InitAdsService passes
 * it on. The facade keeps its waiting service until InitMaxSdkAdUnits hands over the new one. A
 * newer run ends the earlier one through CurrentRun and _isEnded.
 */
#include "velora/ads/AdsServiceInitializer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "sdk/AppHarbr.h"
#include "sdk/ApplovinMax.h"
#include "sdk/Consent.h"
#include "sdk/Firebase.h"
#include "velora/ads/AdLoadWatchdog.h"
#include "velora/ads/AdsService.h"
#include "velora/ads/AmazonAdsLoader.h"
#include "velora/ads/AppHarbrAdsLoader.h"
#include "velora/ads/ApplovinMaxAdsLoader.h"
#include "velora/ads/ApplovinMaxAdsService.h"
#include "velora/ads/ApplovinMaxCallbackListener.h"
#include "velora/ads/RateLimitedAdsService.h"
#include "velora/analytics/ConsentEvents.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/KitEvents.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/IDataService.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/TimeUtils.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

constexpr const char* kOrigin = AdsServiceConfig::LoggerOrigin;
constexpr double kConsentPoll = 0.1;  // real seconds
constexpr std::size_t kFewestNetworks = 3;

/// The start-up whose routine, subscriptions and watchdog are the current ones.
std::weak_ptr<AdsServiceInitializer>& CurrentRun() {
    // Weak, so that this record does not keep a start-up alive; once that object is gone, lock()
    // gives null and StartUp has nothing to end.
    static std::weak_ptr<AdsServiceInitializer> run;
    return run;
}

void Track(auto event) {
    Velora::Analytics().TrackEvent(std::move(event));
}

double SecondsSinceStart() {
    return Time::RealtimeSinceStartup();
}

}  // namespace

AdsServiceInitializer::AdsServiceInitializer(const AdsServiceInitializerContext& context)
    : _services(context.Services), _adsService(context.AdsService), _appMarketConfig(context.AppMarketConfig) {}

AdsServiceInitializer::~AdsServiceInitializer() {
    End();
}

Routine AdsServiceInitializer::Initialize(std::shared_ptr<IAdsService>& service) {
    // Initialize is a plain function, not a coroutine, so the caller holds the facade before
    // consent is settled.
    service = _adsService;
    return StartUp();
}

void AdsServiceInitializer::End() {
    // The flag is not cleared again, so an ended run stays ended. The mediation callback reads it
    // before setting up ad units, and the banner routine reads it after each wait.
    _isEnded = true;
    if (_adLoadWatchdog) _adLoadWatchdog->Dispose();
}

Routine AdsServiceInitializer::StartUp() {
    // The pointer check keeps an object that is initialized twice from ending itself, which would
    // make its own mediation callback do nothing.
    if (const auto earlier = CurrentRun().lock(); earlier && earlier.get() != this) earlier->End();
    CurrentRun() = weak_from_this();

    if (_adsService->IsPermanentlyDisabled()) {
        // Puts the disabled service in place again; the routine then ends with no screening,
        // consent form or mediation.
        _adsService->DisableAdsService();
        co_return;
    }
    // Asked for before the first consent call, because the consent handlers write plain members,
    // such as _cmpComplete, that the loop below reads without a lock.
    sdk::Get<sdk::IConsent>().RaiseEventsOnMainThread();
    InitAppHarbr();
    InitCmp();
    while (!_cmpComplete) co_await RealSeconds(kConsentPoll);
}

void AdsServiceInitializer::InitAppHarbr() {
    const AppHarbrConfig& config = _services.Data->AdConfig().appHarbr;
    if (!config.enabled) return;
    try {
        const float startTime = TimeUtils::GetSecondsSinceProcessStarted();
        // Thrown to reach the catch block below, so a missing key is logged like an exception from
        // Initialize and the start-up goes on to consent.
        if (config.apiKey.empty()) throw Error("AppHarbr apiKey is null or empty");
        const sdk::AppHarbrConfiguration configuration{
            .androidApiKey = config.apiKey,
            .isDebug = Lumarel::debugDevice,
            .fullScreenAdLimitSeconds = config.limitFullscreenAdsInSeconds,
        };
        sdk::IAppHarbr& harbr = sdk::Get<sdk::IAppHarbr>();
        // May run after this method has returned, so it copies startTime and reads the config
        // afresh instead of using the local reference.
        harbr.Initialize(configuration, [this, startTime, &harbr](const std::optional<std::string>& error) {
            if (error) {
                _services.Logger->LogError(kOrigin, "AppHarbr initialization failed: [" + *error + "]");
                return;
            }
            if (Lumarel::debugDevice && _services.Data->AdConfig().appHarbr.debuggerEnabled) {
                harbr.LaunchIntegrationDashboard();
            }
            const SubsystemLoadEvent loaded("AppHarbr", harbr.Version(), startTime);
            _services.Logger->Log(Velora::LoggerOrigin,
                                  fmt::format("AppHarbr initialized @ {}s", NumberText::Fixed(loaded.ProcessTime, 2)));
            _services.Logger->SetCustomKey("AppHarbr", NumberText::Fixed(loaded.ProcessTime, 0));
            Track(loaded);
        });
    } catch (...) {
        _services.Logger->LogError(kOrigin, "AppHarbr initialization failed", std::current_exception());
    }
}

void AdsServiceInitializer::InitCmp() {
    sdk::IConsent& consent = sdk::Get<sdk::IConsent>();
    // With the CMP off, Firebase is told that consent is granted, and the mediation gets the
    // initial true of _hasUserConsent.
    if (!_services.Data->CmpConfig().enabled) {
        _services.Logger->Log(kOrigin, "CMP disabled");
        Track(ConsentStatusEvent(consent.Status()));
        ShowDefaultConsentDialog("configuration");
        SetConsentStatus(true);
        return;
    }
    _services.Logger->Log(kOrigin, "CMP enabled");
    const std::string& idfa = Lumarel::deviceIDFA;
    // An empty IDFA and ZERO_IDFA are treated alike: the default dialog takes the place of the
    // CMP, unless enabledForEmptyIdfa lets such devices through.
    if ((idfa.empty() || idfa == ZERO_IDFA) && !_services.Data->CmpConfig().enabledForEmptyIdfa) {
        Track(ConsentStatusEvent(consent.Status()));
        _services.Logger->LogWarning(kOrigin, "CMP disabled for an empty IDFA");
        ShowDefaultConsentDialog("empty IDFA");
        return;
    }
    consent.StartEventExecutor();
    // The captured self keeps this object alive until the answer comes. StartUp goes on polling
    // meanwhile, as only InitAdsService sets _cmpComplete.
    consent.UpdateConsentInfo(false,
                              [this, self = shared_from_this()](const auto& error) { OnConsentInfoUpdated(error); });
}

void AdsServiceInitializer::OnConsentInfoUpdated(const std::optional<sdk::ConsentError>& error) {
    if (error) {
        _services.Logger->LogWarning(kOrigin, fmt::format("CMP error [{}/{}]", error->code, error->message));
        Track(ConsentErrorEvent("generic", error->code, "cmp", 0, error->message));
        // Set before the dialog is queued, because InitAdsService passes this value to the
        // mediation once the dialog ends. An error counts as a refusal, yet ads still start.
        _hasUserConsent = false;
        ShowDefaultConsentDialog("form error");
        SetConsentStatus(false);
        return;
    }
    const sdk::ConsentStatus status = sdk::Get<sdk::IConsent>().Status();
    _services.Logger->Log(kOrigin, "CMP consent status : " + EnumName(status));
    Track(ConsentStatusEvent(status));
    SystemLoadTracking::HandleConsentStatusUpdate(status);
    // Required opens the form and leaves the rest to its dismissal handler. Obtained starts the
    // mediation at once with the stored answer. Unknown and NotRequired open no CMP form: they use
    // the default dialog, and consent is taken as given.
    switch (status) {
        case sdk::ConsentStatus::Required:
            _formShownAt = SecondsSinceStart();
            Track(ConsentShowEvent("cmp"));
            sdk::Get<sdk::IConsent>().ShowFormIfRequired(
                [this, self = shared_from_this()](const auto& formError) { OnConsentFormDismissed(formError); });
            break;
        case sdk::ConsentStatus::Obtained:
            // Analytics keeps the consent it was given at the earlier launch; the mediation is told it afresh.
            _hasUserConsent = sdk::Get<sdk::IConsent>().IsConsentGiven();
            InitAdsService();
            break;
        case sdk::ConsentStatus::Unknown:
        case sdk::ConsentStatus::NotRequired:
            ShowDefaultConsentDialog("form status");
            SetConsentStatus(true);
            break;
    }
}

void AdsServiceInitializer::OnConsentFormDismissed(const std::optional<sdk::ConsentError>& error) {
    // How long the form was up: shown at 12.5 and closed at 20.0 gives 7.5 seconds, reported with
    // a grant, a denial or an error.
    const double duration = SecondsSinceStart() - _formShownAt;
    if (!error) {
        // A form closed without error may still hold a refusal: pass on what the player chose.
        const bool granted = sdk::Get<sdk::IConsent>().IsConsentGiven();
        _services.Logger->Log(kOrigin, granted ? "CMP consent granted" : "CMP consent denied");
        Track(ConsentActionEvent("cmp", granted ? "grant" : "deny", duration));
        _hasUserConsent = granted;
        InitAdsService();
        SetConsentStatus(granted);
        return;
    }
    _services.Logger->LogWarning(kOrigin, fmt::format("CMP form error [{}/{}]", error->code, error->message));
    Track(ConsentErrorEvent("form", error->code, "cmp", duration, error->message));
    // A failed form counts as a refusal. The flag must be false before InitAdsService, which
    // reaches SetHasUserConsent within the same call.
    _hasUserConsent = false;
    InitAdsService();
    SetConsentStatus(false);
}

void AdsServiceInitializer::ShowDefaultConsentDialog(std::string reason) {
    _services.Threading->ExecuteOnMainThread(DefaultConsentDialog(std::move(reason)));
}

Routine AdsServiceInitializer::DefaultConsentDialog(std::string reason) {
    // Lives in the coroutine frame and so keeps this object alive while the dialog is open; its
    // members are used again afterwards.
    const std::shared_ptr<AdsServiceInitializer> self = shared_from_this();
    // With no extension the dialog is left out, but InitAdsService still has to run, or StartUp
    // would wait for ever.
    if (_services.Extension) {
        _services.Logger->Log(kOrigin, "CMP show default dialog : " + reason);
        co_await _services.Extension->ShowDefaultConsentDialog();
    }
    InitAdsService();
}

void AdsServiceInitializer::SetConsentStatus(bool granted) {
    // The lambda captures nothing and takes the answer as a parameter. It is gone when
    // SetConsentStatus returns, while the coroutine may still be waiting for Firebase; parameters
    // are copied into the coroutine frame, captures are not.
    const auto apply = [](bool isGranted) -> Routine {
        while (!FirebaseEventBuilder::FirebaseReady) co_await NextFrame();
        sdk::Get<sdk::IFirebase>().SetConsent(sdk::FirebaseConsent{
            .adStorage = isGranted,
            .analyticsStorage = isGranted,
            .adUserData = isGranted,
            .adPersonalization = isGranted,
        });
    };
    Velora::Threading().ExecuteOnMainThread(apply(granted));
}

void AdsServiceInitializer::InitAdsService() {
    // Set ahead of the check below, so that StartUp's loop ends even when nothing is built here.
    _cmpComplete = true;
    // Also true when ads were switched off while a consent form was open, so no mediation is built
    // for a disabled facade.
    if (_adsService->IsInitialized()) {
        _services.Logger->LogWarning(kOrigin, "AdsService already initialized");
        return;
    }
    const auto config = std::make_shared<ApplovinMaxConfig>(_services.Data, _appMarketConfig);
    // Each loader is built around the one before, so requests enter at the AppHarbr loader and
    // pass inwards through Amazon to MAX. The rate limiter wraps the MAX service in the same way,
    // and it is the object that the facade receives.
    const auto maxLoader = std::make_shared<ApplovinMaxAdsLoader>(_services, config);
    const auto amazonLoader = std::make_shared<AmazonAdsLoader>(maxLoader, _services, config);
    const auto loader = std::make_shared<AppHarbrAdsLoader>(amazonLoader, _services, config);
    const auto maxService = std::make_shared<ApplovinMaxAdsService>(loader, _services, config);
    const auto paced = std::make_shared<RateLimitedAdsService>(maxService, _services);

    const AdLoadWatchdogConfig& watchdog = _services.Data->AdConfig().adLoadWatchdog;
    // Only made here; InitMaxSdkAdUnits starts it once the ad units are set up. The member lets
    // End dispose it.
    if (watchdog.enabled) _adLoadWatchdog = std::make_shared<AdLoadWatchdog>(watchdog.cooldown, paced, loader, config);
    InitMaxSdk(paced, loader, config);
}

void AdsServiceInitializer::InitMaxSdk(std::shared_ptr<IAdsService> service, const std::shared_ptr<IAdsLoader>& loader,
                                       const std::shared_ptr<ApplovinMaxConfig>& config) {
    SystemLoadTracking::ApplovinMaxInitStartTime = TimeUtils::GetSecondsSinceProcessStarted();
    sdk::IApplovinMax& max = sdk::Get<sdk::IApplovinMax>();
    // Told before Initialize, so that the mediation starts with the player's answer.
    max.SetHasUserConsent(_hasUserConsent);
    ApplovinMaxCallbackListener::Init(_services);
    // The SDK can already be running when ads are enabled again in the same process. No callback
    // is needed then, and the steps of OnMaxSdkInitialized are not repeated.
    if (max.IsInitialized()) {
        InitMaxSdkAdUnits(std::move(service), loader, config);
        return;
    }
    max.Initialize(
        [this, self = shared_from_this(), service, loader, config](const sdk::MaxSdkConfiguration& sdkConfig) {
            // A newer start-up may have ended this run while the SDK was starting. Going on would
            // put this run's service into the facade that both may share.
            if (!_isEnded) OnMaxSdkInitialized(sdkConfig, service, loader, config);
        });
}

void AdsServiceInitializer::OnMaxSdkInitialized(const sdk::MaxSdkConfiguration& configuration,
                                                std::shared_ptr<IAdsService> service,
                                                const std::shared_ptr<IAdsLoader>& loader,
                                                const std::shared_ptr<ApplovinMaxConfig>& config) {
    // After a failure the facade keeps its waiting service, and neither the ad units nor the
    // watchdog are started.
    if (!configuration.isSuccessfullyInitialized) {
        _services.Logger->LogError(kOrigin, "MaxSdk initialization failure");
        return;
    }
    sdk::IApplovinMax& max = sdk::Get<sdk::IApplovinMax>();
    _services.Logger->SetCustomKey("Country", configuration.countryCode);
    const std::vector<sdk::MediatedNetworkInfo> networks = max.AvailableMediatedNetworks();
    Track(ApplovinMaxInitEvent(max.Version(), networks));
    // Reported, but not fatal: 2 networks are logged as an error with their names, 3 are not, and
    // the ad units load in both cases.
    if (networks.size() < kFewestNetworks) {
        std::vector<std::string> names;
        names.reserve(networks.size());
        for (const sdk::MediatedNetworkInfo& network : networks) names.push_back(network.name);
        const std::string message = fmt::format("MaxSDK no networks available. SDK version {}. Networks: {} {}",
                                                max.Version(), networks.size(), fmt::join(names, ","));
        _services.Logger->LogError(kOrigin, "MaxSdk no networks available", std::make_exception_ptr(Error(message)));
    }
    max.SetUserId(Preferences::GetString(SystemLoadTracking::UserIdKey));
    InitMaxSdkAdUnits(std::move(service), loader, config);
}

void AdsServiceInitializer::InitMaxSdkAdUnits(std::shared_ptr<IAdsService> service,
                                              const std::shared_ptr<IAdsLoader>& loader,
                                              const std::shared_ptr<ApplovinMaxConfig>& config) {
    // In each block the Initialize call comes first: the Amazon loader builds its bid request
    // there, and an earlier load would go to MAX without a bid. A slot that is switched off is
    // logged and the others go on.
    if (config->BannerEnabled()) {
        loader->InitializeBanner();
        loader->CreateBanner();
        if (config->BannerMonitoringEnabled()) {
            loader->LoadBanner();
            Velora::Threading().ExecuteOnMainThread(RefreshBannerRoutine(loader, config->BannerRefreshInterval()));
        }
    } else {
        _services.Logger->LogWarning(kOrigin, "AD Banner slot disabled");
    }
    if (config->MrecEnabled()) {
        loader->InitializeMrec();
        loader->CreateMrec();
    } else {
        _services.Logger->LogWarning(kOrigin, "AD MREC slot disabled");
    }
    if (config->InterEnabled()) {
        loader->InitializeInterstitial();
        loader->LoadInterstitial();
    } else {
        _services.Logger->LogWarning(kOrigin, "AD Interstitial slot disabled");
    }
    if (config->RewardEnabled()) {
        loader->InitializeRewarded();
        loader->LoadRewarded();
    } else {
        _services.Logger->LogWarning(kOrigin, "AD Rewarded slot disabled");
    }
    // Comes after the slots are set up, because the swap can replay a waiting ShowBanner or
    // ShowMrec on the new service. If ads were switched off meanwhile, the facade drops the
    // service.
    _adsService->ReplaceService(std::move(service));
    if (_adLoadWatchdog) _adLoadWatchdog->StartUpdateTask();
    sdk::IApplovinMax& max = sdk::Get<sdk::IApplovinMax>();
    if (Lumarel::debugDevice && config->ShowMediationDebugger()) max.ShowMediationDebugger();

    // Measured from the time noted in InitMaxSdk, so it covers the SDK start and the ad unit
    // set-up.
    const SubsystemLoadEvent loaded("AppLovinMax", max.Version(), SystemLoadTracking::ApplovinMaxInitStartTime);
    _services.Logger->Log(Velora::LoggerOrigin,
                          fmt::format("AppLovin MAX initialized @ {}s", NumberText::Fixed(loaded.ProcessTime, 2)));
    Track(loaded);
}

Routine AdsServiceInitializer::RefreshBannerRoutine(std::shared_ptr<IAdsLoader> loader, int refreshRate) {
    // Weak, so that this endless routine does not keep the start-up alive by itself.
    const std::weak_ptr<AdsServiceInitializer> run = weak_from_this();
    while (!Engine::IsQuitting()) {
        // Waits first, since the caller has just loaded a banner. The end of a run is noticed only
        // after the wait: with a rate of 30, a run ended 10 seconds into it stops 20 seconds
        // later, without another load.
        co_await RealSeconds(refreshRate);
        const auto alive = run.lock();
        if (!alive || alive->_isEnded) co_return;
        loader->LoadBanner();
    }
}

std::shared_ptr<IServiceInitializer<IAdsService>> AdsServiceInitializerFactory::Create(
    const AdsServiceInitializerContext& context) const {
    // Has to be owned by a shared_ptr, because the start-up calls shared_from_this and
    // weak_from_this on itself.
    return std::make_shared<AdsServiceInitializer>(context);
}

}  // namespace gobble::velora
