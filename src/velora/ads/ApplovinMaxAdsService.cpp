/*
 * Shows ads on request and reports the outcome to the caller's callback. A full-screen show is
 * logged and tracked, checked by IsShowable, and then handed to a proxy that Run keeps alive until
 * the ad completes. Banners and MRecs are simply shown or hidden, with their state noted in the
 * loader's context. The service also answers the loader's reload events by starting the load,
 * which closes the retry loop.
 */
#include "velora/ads/ApplovinMaxAdsService.h"

#include <algorithm>

#include "velora/ads/AdsProxies.h"
#include "velora/analytics/AdEvents.h"
#include "velora/core/IThreadingService.h"

namespace gobble::velora {
namespace {

using sdk::MaxAdFormat;

sdk::IApplovinMax& Max() {
    return sdk::Get<sdk::IApplovinMax>();
}

}  // namespace

// An empty callback is allowed and does nothing.
void InvokeSafely(const AdCallback& callback, bool result) {
    if (!callback) return;
    try {
        callback(result);
    } catch (...) {
        // A caller's fault must not stop the ad's bookkeeping.
    }
}

// Subscribing here is what turns a reload request into a load. Both handlers capture this, so the
// ids are kept for the destructor.
ApplovinMaxAdsService::ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> adsLoader, VeloraBaseServices services,
                                             std::shared_ptr<ApplovinMaxConfig> config)
    : _adsLoader(std::move(adsLoader)), _applovinMaxConfig(std::move(config)), _services(std::move(services)) {
    _interstitialReload =
        _adsLoader->OnInterstitialReloadRequired().Subscribe([this] { OnInterstitialReloadRequired(); });
    _rewardedReload = _adsLoader->OnRewardedReloadRequired().Subscribe([this] { OnRewardedReloadRequired(); });
}

// The loader is shared and may outlive the service, so its events must let go of this object
// first. A proxy that has completed but is not yet dropped from the list gets a second Dispose
// here, which Dispose has to tolerate.
ApplovinMaxAdsService::~ApplovinMaxAdsService() {
    _adsLoader->OnInterstitialReloadRequired().Unsubscribe(_interstitialReload);
    _adsLoader->OnRewardedReloadRequired().Unsubscribe(_rewardedReload);
    for (const auto& proxy : _running) proxy->Dispose();
}

void ApplovinMaxAdsService::OnInterstitialReloadRequired() {
    _services.Logger->Log(AdsServiceConfig::LoggerOrigin, "Reloading interstitial");
    // Goes through the loader this service was given, so a wrapping loader performs its own steps
    // for retries as well.
    _adsLoader->LoadInterstitial();
}

void ApplovinMaxAdsService::OnRewardedReloadRequired() {
    _services.Logger->Log(AdsServiceConfig::LoggerOrigin, "Reloading rewarded");
    _adsLoader->LoadRewarded();
}

// The flag tells the loader that banner reloads are wanted. A disabled banner leaves it untouched.
void ApplovinMaxAdsService::ShowBanner() {
    if (!_applovinMaxConfig->BannerEnabled()) return;
    _adsLoader->Context().BannerShown = true;
    Max().ShowAdView(MaxAdFormat::Banner, _applovinMaxConfig->ADUnitBanner());
}

// Has no check of the enabled switch, so a banner shown earlier can still be hidden after the
// format is turned off.
void ApplovinMaxAdsService::HideBanner() {
    _adsLoader->Context().BannerShown = false;
    Max().HideAdView(MaxAdFormat::Banner, _applovinMaxConfig->ADUnitBanner());
}

void ApplovinMaxAdsService::ShowMrec() {
    if (!_applovinMaxConfig->MrecEnabled()) return;
    _adsLoader->Context().MrecShown = true;
    Max().ShowAdView(MaxAdFormat::MRec, _applovinMaxConfig->ADUnitMrec());
}

void ApplovinMaxAdsService::HideMrec() {
    _adsLoader->Context().MrecShown = false;
    Max().HideAdView(MaxAdFormat::MRec, _applovinMaxConfig->ADUnitMrec());
}

// An empty ad unit counts as not ready, and the SDK is then not asked at all.
bool ApplovinMaxAdsService::IsInterstitialReady() const {
    const std::string& adUnit = _applovinMaxConfig->ADUnitInterstitial();
    return !adUnit.empty() && Max().IsAdReady(MaxAdFormat::Interstitial, adUnit);
}

bool ApplovinMaxAdsService::IsRewardedAdReady() const {
    const std::string& adUnit = _applovinMaxConfig->ADUnitRewarded();
    return !adUnit.empty() && Max().IsAdReady(MaxAdFormat::Rewarded, adUnit);
}

// With rewarded interstitials enabled, a ready interstitial is enough, even when no rewarded ad is
// loaded. Otherwise the rewarded ad alone decides.
bool ApplovinMaxAdsService::IsRewardedAdReadyForShow() const {
    if (_applovinMaxConfig->RewardedInterstitialEnabled() && IsInterstitialReady()) return true;
    return IsRewardedAdReady();
}

// Takes the same path as ShowInterstitial, checks included, so it can also end with false.
void ApplovinMaxAdsService::ShowInterstitialForced(const std::string& placementId,
                                                   const std::optional<LevelContext>& levelContext,
                                                   AdCallback callback) {
    ShowInterstitial(placementId, levelContext, std::move(callback));
}

// The callback gets false before this method returns if the ad cannot be shown; otherwise it is
// handed to the proxy.
void ApplovinMaxAdsService::ShowInterstitial(const std::string& placementId,
                                             const std::optional<LevelContext>& levelContext, AdCallback callback) {
    ILoggerService& logger = *_services.Logger;
    const char* origin = AdsServiceConfig::LoggerOrigin;
    logger.Log(origin, "ShowInterstitial requested [" + placementId + "]");
    // Both events are sent before the check, so they count requests, including those that show
    // nothing.
    Velora::Analytics().TrackEvent(ShowAdsLevelContextEvent(AdType::Interstitial, levelContext));
    Velora::Analytics().TrackEvent(AdPotentialEvent(AdType::Interstitial, placementId, levelContext));
    if (!IsShowable(AdType::Interstitial, _applovinMaxConfig->InterEnabled(),
                    &ApplovinMaxAdsService::IsInterstitialReady, placementId)) {
        return InvokeSafely(callback, false);
    }
    logger.Log(origin, "ShowInterstitial ready [" + placementId + "]");
    // Wrapped in InvokeSafely, so an exception from the caller's callback does not travel into the
    // proxy. The callback is moved here, after its last use in the refusal above.
    auto proxy = std::make_shared<ShowInterstitialProxy>(
        _adsLoader, _applovinMaxConfig, placementId,
        [callback = std::move(callback)](bool result) { InvokeSafely(callback, result); });
    Velora::Analytics().TrackEvent(
        AdStartEvent(AdType::Interstitial, placementId, _applovinMaxConfig->ADUnitInterstitial()));
    Run(std::move(proxy));
}

// The service must be owned by a shared_ptr, because shared_from_this throws std::bad_weak_ptr
// otherwise.
void ApplovinMaxAdsService::ShowRewardedAd(const std::string& placementId, AdCallback callback,
                                           const std::optional<LevelContext>& levelContext) {
    ILoggerService& logger = *_services.Logger;
    const char* origin = AdsServiceConfig::LoggerOrigin;
    logger.Log(origin, "ShowRewardedAd requested [" + placementId + "]");
    Velora::Analytics().TrackEvent(ShowAdsLevelContextEvent(AdType::Rewarded, levelContext));
    if (!IsShowable(AdType::Rewarded, _applovinMaxConfig->RewardEnabled(),
                    &ApplovinMaxAdsService::IsRewardedAdReadyForShow, placementId)) {
        return InvokeSafely(callback, false);
    }
    logger.Log(origin, "ShowRewardedAd ready [" + placementId + "]");
    auto proxy = std::make_shared<ShowRewardedProxy>(
        _adsLoader, shared_from_this(), _applovinMaxConfig, placementId,
        [callback = std::move(callback)](bool result) { InvokeSafely(callback, result); });
    Velora::Analytics().TrackEvent(AdStartEvent(AdType::Rewarded, placementId, _applovinMaxConfig->ADUnitRewarded()));
    Run(std::move(proxy));
}

// The readiness check is passed as a member pointer because rewarded ads may also be served by an
// interstitial.
bool ApplovinMaxAdsService::IsShowable(AdType type, bool isEnabled, bool (ApplovinMaxAdsService::*isReady)() const,
                                       const std::string& placementId) const {
    const std::string what = EnumName(type);
    // Tested before readiness, so a format that is switched off is not reported as a missing fill.
    if (!isEnabled) {
        _services.Logger->Log(AdsServiceConfig::LoggerOrigin, what + " disabled [" + placementId + "]");
        return false;
    }
    if (!(this->*isReady)()) {
        _services.Logger->Log(AdsServiceConfig::LoggerOrigin, what + " not ready [" + placementId + "]");
        // Sent just for an enabled format that had no ad to show.
        Velora::Analytics().TrackEvent(AdNoFillEvent(type, placementId));
        return false;
    }
    return true;
}

// The list owns the proxy for the length of the show. The order matters: store it, subscribe, then
// run, so that a completion raised during Run is not missed.
void ApplovinMaxAdsService::Run(std::shared_ptr<AdsProxy> proxy) {
    // Taken before the move, which leaves proxy empty.
    AdsProxy* shown = proxy.get();
    _running.push_back(std::move(proxy));
    // Captures a raw pointer, since an owning one would let the proxy keep itself alive through
    // its own event.
    shown->AdComplete.Subscribe([this, shown] {
        shown->Dispose();
        // Dropped after the callbacks of this show have returned: the proxy is still on the stack.
        _services.Threading->ExecuteOnMainThread([this, self = weak_from_this(), shown] {
            if (!self.lock()) return;
            std::erase_if(_running, [shown](const auto& each) { return each.get() == shown; });
        });
    });
    shown->Run();
}

}  // namespace gobble::velora
