/*
 * Carries one ad from the request to show it to its result. Run subscribes to the SDK's events,
 * marks an ad as being watched and shows it; the events then lead to a finish method, which
 * answers the caller, asks for a reload and raises AdComplete. The rewarded variant may show an
 * interstitial instead, and decides this once, just before showing. Dispose ends the subscriptions
 * and clears the watching mark, so it is needed after each run.
 */
#include "velora/ads/AdsProxies.h"

#include <algorithm>

#include "velora/analytics/AdEvents.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

using sdk::MaxAdEvents;
using sdk::MaxAdFormat;
using sdk::MaxAdInfo;
using sdk::MaxErrorInfo;

void Track(auto event) {
    Velora::Analytics().TrackEvent(std::move(event));
}

}  // namespace

void AdsProxy::Run() {
    // Subscribing comes before showing, so that a failure reported straight from the show call is
    // not missed.
    SubscribeToAdEvents();
    AdsLoader->Context().IsWatchingAd = true;
    ShowAdInternal();
}

void AdsProxy::Dispose() {
    // A second call must not clear the watching mark, which may by then belong to a later ad.
    if (_isDisposed) return;
    _isDisposed = true;
    // The handlers hold a bare pointer to this proxy, so they have to be gone before it is
    // destroyed.
    for (const auto& unsubscribe : _unsubscribers) unsubscribe();
    _unsubscribers.clear();
    AdsLoader->Context().IsWatchingAd = false;
}

ShowInterstitialProxy::ShowInterstitialProxy(std::shared_ptr<IAdsLoader> adsLoader,
                                             std::shared_ptr<ApplovinMaxConfig> maxConfig, std::string placementId,
                                             std::function<void(bool)> resultCallback)
    : AdsProxy(std::move(maxConfig), std::move(adsLoader)),
      _resultCallback(std::move(resultCallback)),
      _placementId(std::move(placementId)) {}

void ShowInterstitialProxy::SubscribeToAdEvents() {
    // A failed display gives the caller false and sends no shown event.
    Listen(MaxAdFormat::Interstitial, &MaxAdEvents::OnDisplayFailed,
           [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) { Finish(false); });
    Listen(MaxAdFormat::Interstitial, &MaxAdEvents::OnHidden, [this](const std::string&, const MaxAdInfo& info) {
        Track(AdShownEvent(AdType::Interstitial, _placementId, true, info));
        Finish(true);
    });
}

void ShowInterstitialProxy::ShowAdInternal() {
    sdk::Get<sdk::IApplovinMax>().ShowAd(MaxAdFormat::Interstitial, MaxConfig->ADUnitInterstitial(), _placementId);
}

void ShowInterstitialProxy::Finish(bool result) {
    // An empty callback is the sign that the result was given. A proxy built with an empty one
    // also stops here, without a reload or AdComplete.
    if (!_resultCallback) return;  // answered already
    RunOnce(_resultCallback, result);
    // An ad that was shown is spent, so its info goes. After a failed display the info is left as
    // it is.
    if (result) AdsLoader->Context().LoadedInterAdInfo.reset();
    AdsLoader->InvokeInterstitialReload();
    AdComplete.Raise();
}

ShowRewardedProxy::ShowRewardedProxy(std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<IAdsService> adsService,
                                     std::shared_ptr<ApplovinMaxConfig> maxConfig, std::string placementId,
                                     std::function<void(bool)> resultCallback)
    : AdsProxy(std::move(maxConfig), std::move(adsLoader)),
      _adsService(std::move(adsService)),
      _placementId(std::move(placementId)),
      _resultCallback(std::move(resultCallback)) {}

void ShowRewardedProxy::SubscribeToAdEvents() {
    // Both formats are subscribed to, because which one will be shown is decided only afterwards,
    // in ShowAdInternal.
    Listen(MaxAdFormat::Interstitial, &MaxAdEvents::OnDisplayFailed,
           [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
               // Interstitial events count only while an interstitial stands in for the rewarded
               // ad.
               if (_isShowingInterstitial) FinishInterstitial(false);
           });
    Listen(MaxAdFormat::Interstitial, &MaxAdEvents::OnHidden, [this](const std::string&, const MaxAdInfo& info) {
        if (!_isShowingInterstitial) return;
        // Tracked as a rewarded ad, since that is what the placement asked for. Closing the
        // interstitial earns the reward; no separate reward event is awaited.
        Track(AdShownEvent(AdType::Rewarded, _placementId, true, info));
        FinishInterstitial(true);
    });
    Listen(MaxAdFormat::Rewarded, &MaxAdEvents::OnDisplayFailed,
           [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) { FinishRewarded(false); });
    Listen(MaxAdFormat::Rewarded, &MaxAdEvents::OnRewardReceived,
           [this](const std::string&, const sdk::MaxReward&, const MaxAdInfo& info) {
               Track(AdRewardCompleteEvent(AdType::Rewarded, _placementId, info));
               // Only noted here; the caller is answered when the ad is hidden. An ad closed early
               // sends OnHidden without this event and so gives false.
               _isRewardedSuccess = true;
           });
    Listen(MaxAdFormat::Rewarded, &MaxAdEvents::OnHidden, [this](const std::string&, const MaxAdInfo& info) {
        Track(AdShownEvent(AdType::Rewarded, _placementId, _isRewardedSuccess, info));
        FinishRewarded(_isRewardedSuccess);
    });
}

void ShowRewardedProxy::ShowAdInternal() {
    // Stored before either ad is shown, because the event handlers read it to tell whose events
    // they are getting.
    _isShowingInterstitial = CheckIfShowInter();
    if (_isShowingInterstitial) {
        sdk::Get<sdk::IApplovinMax>().ShowAd(MaxAdFormat::Interstitial, MaxConfig->ADUnitInterstitial(), _placementId);
    } else {
        sdk::Get<sdk::IApplovinMax>().ShowAd(MaxAdFormat::Rewarded, MaxConfig->ADUnitRewarded(), _placementId);
    }
}

// Decides whether an interstitial replaces the rewarded ad. Each yes also tracks a replacement
// event, so call it once per show and not as a plain query.
bool ShowRewardedProxy::CheckIfShowInter() const {
    if (!MaxConfig->RewardedInterstitialEnabled() || !_adsService->IsInterstitialReadyForShow()) return false;
    const AdsLoaderContext& context = AdsLoader->Context();
    // An interstitial can be ready without its info being known; it is then tracked with no
    // network and a revenue of 0.
    const std::optional<std::string> interNetwork =
        context.LoadedInterAdInfo ? std::optional(context.LoadedInterAdInfo->networkName) : std::nullopt;
    const double interRevenue = context.LoadedInterAdInfo ? context.LoadedInterAdInfo->revenue : 0.0;
    // With no rewarded ad to show, the interstitial is taken whatever it pays, and the ignored
    // networks are not consulted.
    if (!_adsService->IsRewardedAdReady()) {
        Track(AdRewardedReplaceEvent("reward_not_loaded", interNetwork, interRevenue, std::nullopt, 0.0));
        return true;
    }
    // A true result also guarantees that both infos are present, which the dereferences below
    // depend on.
    if (InterstitialPaysMore()) {
        Track(AdRewardedReplaceEvent("inter_gt_cpm", interNetwork, interRevenue,
                                     context.LoadedRewardedAdInfo->networkName, context.LoadedRewardedAdInfo->revenue));
        return true;
    }
    return false;
}

bool ShowRewardedProxy::InterstitialPaysMore() const {
    const AdsLoaderContext& context = AdsLoader->Context();
    // Without both infos there is nothing to compare, and the rewarded ad stays.
    if (!context.LoadedInterAdInfo || !context.LoadedRewardedAdInfo) return false;
    const auto& ignored = MaxConfig->RewardedInterstitialIgnoredNetworks();
    if (std::ranges::find(ignored, context.LoadedInterAdInfo->networkName) != ignored.end()) return false;
    // Strictly more is needed: 0.012 against 0.010 replaces the rewarded ad, while 0.010 against
    // 0.010 keeps it.
    return context.LoadedInterAdInfo->revenue > context.LoadedRewardedAdInfo->revenue;
}

void ShowRewardedProxy::FinishInterstitial(bool result) {
    if (!_resultCallback) return;
    RunOnce(_resultCallback, result);
    // Dropped after a failed display too, unlike in ShowInterstitialProxy, so a later price
    // comparison cannot use this ad.
    AdsLoader->Context().LoadedInterAdInfo.reset();
    AdsLoader->InvokeInterstitialReload();
    AdComplete.Raise();
}

void ShowRewardedProxy::FinishRewarded(bool result) {
    if (!_resultCallback) return;
    RunOnce(_resultCallback, result);
    // Clears and reloads the rewarded side only; a loaded interstitial keeps its info for the next
    // comparison.
    AdsLoader->Context().LoadedRewardedAdInfo.reset();
    AdsLoader->InvokeRewardedReload();
    AdComplete.Raise();
}

}  // namespace gobble::velora
