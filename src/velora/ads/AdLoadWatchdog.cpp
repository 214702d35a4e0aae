/*
 * Looks at the interstitial and rewarded ads at a fixed interval and logs an error when one is
 * enabled yet nothing is happening with it. Each check posts the next one to the main thread,
 * which forms the loop. Dispose ends it by raising a flag that the pending task reads.
 */
#include "velora/ads/AdLoadWatchdog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/Velora.h"

namespace gobble::velora {

AdLoadWatchdog::AdLoadWatchdog(int cooldown, std::shared_ptr<IAdsService> adsService,
                               std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<ApplovinMaxConfig> config)
    : _cooldown(cooldown),
      _adsLoader(std::move(adsLoader)),
      _adsService(std::move(adsService)),
      _config(std::move(config)) {}

void AdLoadWatchdog::StartUpdateTask() {
    // The watchdog must already be owned by a shared_ptr, otherwise shared_from_this throws.
    Velora::LifecycleManager().AddDisposable(shared_from_this());
    WaitUpdateTask();
}

void AdLoadWatchdog::Dispose() {
    // The task already posted cannot be recalled. It sees this flag and returns before touching
    // the pointers released below.
    _isDisposed = true;
    _adsLoader.reset();
    _adsService.reset();
    _config.reset();
}

void AdLoadWatchdog::WaitUpdateTask() {
    // The task holds only a weak reference, so a waiting check does not keep the watchdog alive.
    // The first check comes after one full cooldown, not at once.
    Velora::Threading().ExecuteOnMainThread(
        [self = weak_from_this()] {
            const auto watchdog = self.lock();
            if (!watchdog || watchdog->_isDisposed) return;
            // An exception from one check is logged here, so it does not break the chain and the
            // next check is still posted.
            try {
                watchdog->ProcessAdsState();
            } catch (const std::exception& e) {
                Velora::Logger().LogError(fmt::format("[{}] exception in update task ", AdLoadWatcherPrefix), e.what());
            }
            // Posted only after the check has ended, so checks do not overlap.
            watchdog->WaitUpdateTask();
        },
        static_cast<float>(_cooldown));
}

void AdLoadWatchdog::ProcessAdsState() {
    CheckInterstitialStatus();
    CheckRewardedStatus();
}

void AdLoadWatchdog::CheckInterstitialStatus() {
    // Waiting for a retry counts as busy, so the pause between two load attempts is not reported.
    Check(AdType::Interstitial, _config->InterEnabled(),
          _adsLoader->IsLoadingInterstitial() || _adsLoader->IsWaitingToStartLoadInterstitial(),
          _adsService->IsInterstitialReady(),
          "Interstitial not ready but not loading or showing, internet status [{}]");
}

void AdLoadWatchdog::CheckRewardedStatus() {
    Check(AdType::Rewarded, _config->RewardEnabled(),
          _adsLoader->IsLoadingRewarded() || _adsLoader->IsWaitingToStartLoadRewarded(),
          _adsService->IsRewardedAdReady(), "Rewarded not ready but not loading or showing, internet status [{}]");
}

void AdLoadWatchdog::Check(AdType type, bool isEnabled, bool isBusy, bool isReady, const char* message) {
    // A kind that was reported once is skipped for the rest of this watchdog's life, even if it
    // recovers and gets stuck again. The other kind can still be reported.
    if (!isEnabled || std::ranges::find(_reportedAds, type) != _reportedAds.end() || isBusy ||
        _adsLoader->Context().IsWatchingAd || isReady) {
        return;
    }
    // The message arrives as a parameter, so its format is checked only at run time. It may hold
    // one placeholder, for the network status.
    Velora::Logger().LogError(AdLoadWatcherPrefix,
                              fmt::format(fmt::runtime(message), EnumName(Device::NetworkReachability())));
    _reportedAds.push_back(type);
}

}  // namespace gobble::velora
