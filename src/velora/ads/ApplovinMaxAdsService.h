#pragma once

#include <memory>

#include "velora/ads/ApplovinMaxConfig.h"
#include "velora/ads/IAdsLoader.h"
#include "velora/ads/IAdsService.h"
#include "velora/analytics/AdType.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

class AdsProxy;

/// Shows the mediation's ads. Each full-screen show is watched to its end by a proxy of its own; loading is the
/// loaders' work.
class ApplovinMaxAdsService final : public IAdsService, public std::enable_shared_from_this<ApplovinMaxAdsService> {
public:
    ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> adsLoader, VeloraBaseServices services,
                          std::shared_ptr<ApplovinMaxConfig> config);
    ~ApplovinMaxAdsService() override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void ShowInterstitial(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                          AdCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                AdCallback callback) override;
    bool IsInterstitialReady() const override;
    bool IsInterstitialReadyForShow() const override { return IsInterstitialReady(); }
    void ShowRewardedAd(const std::string& placementId, AdCallback callback,
                        const std::optional<LevelContext>& levelContext) override;
    bool IsRewardedAdReady() const override;
    bool IsRewardedAdReadyForShow() const override;
    bool IsReady() const override { return true; }

    void OnInterstitialReloadRequired();
    void OnRewardedReloadRequired();

private:
    /// Whether an ad of this type may be shown now. Why not is logged, and a missing ad reported as no fill.
    bool IsShowable(AdType type, bool isEnabled, bool (ApplovinMaxAdsService::*isReady)() const,
                    const std::string& placementId) const;
    void Run(std::shared_ptr<AdsProxy> proxy);

    std::shared_ptr<IAdsLoader> _adsLoader;
    std::shared_ptr<ApplovinMaxConfig> _applovinMaxConfig;
    VeloraBaseServices _services;
    SubscriptionId _interstitialReload{};
    SubscriptionId _rewardedReload{};
    /// The proxy of the ad on screen; dropped when it completes.
    std::vector<std::shared_ptr<AdsProxy>> _running;
};

/// Calls a caller's callback, if any, and drops what it throws.
void InvokeSafely(const AdCallback& callback, bool result);

}  // namespace gobble::velora
