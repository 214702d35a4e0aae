/*
 * Declares the decorator that sits in front of another ads service and delays interstitials. It
 * keeps the finishing times of the last successful full-screen ads and compares them with the
 * configured limits before an unforced interstitial. The wrapped service must not be null, since
 * the pass-through calls use it directly.
 */
#pragma once

#include <memory>

#include "velora/ads/IAdsService.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

/// Keeps interstitials away from the first seconds after start and from the seconds after a full-screen ad.
/// Everything else passes through; rewarded ads are only noted.
class RateLimitedAdsService final : public IAdsService {
public:
    RateLimitedAdsService(std::shared_ptr<IAdsService> impl, VeloraBaseServices services);

    void ShowBanner() override { _impl->ShowBanner(); }
    void HideBanner() override { _impl->HideBanner(); }
    void ShowMrec() override { _impl->ShowMrec(); }
    void HideMrec() override { _impl->HideMrec(); }
    void ShowInterstitial(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                          AdCallback callback) override;
    // Skips the waiting times but is still noted as an interstitial.
    void ShowInterstitialForced(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                AdCallback callback) override;
    bool IsInterstitialReady() const override { return _impl->IsInterstitialReady(); }
    // Unlike IsInterstitialReady, this also applies the waiting times, so it can be false while an
    // ad is loaded.
    bool IsInterstitialReadyForShow() const override;
    void ShowRewardedAd(const std::string& placementId, AdCallback callback,
                        const std::optional<LevelContext>& levelContext) override;
    bool IsRewardedAdReady() const override { return _impl->IsRewardedAdReady(); }
    bool IsRewardedAdReadyForShow() const override { return _impl->IsRewardedAdReadyForShow(); }
    bool IsReady() const override { return _impl->IsReady(); }

    /// Real seconds since the app started.
    static float GetSecondsSinceStart();

private:
    bool CanShowInterstitial() const;
    void RegisterInterstitial(bool isShown);
    void RegisterRewarded(bool isShown);
    // Wraps a caller's callback so that the result first goes to the given Register method. An
    // empty callback is allowed.
    AdCallback Completion(AdCallback callback, void (RateLimitedAdsService::*note)(bool));

    std::shared_ptr<IAdsService> _impl;
    VeloraBaseServices _services;
    // In seconds since the app start, as given by GetSecondsSinceStart. It changes on success
    // only.
    float _lastInterstitialPerformedAt = 0;
    float _lastRewardedPerformedAt = 0;
    // Its lifetime is the signal, not its value: callbacks hold it weakly and leave this object
    // alone once it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace gobble::velora
