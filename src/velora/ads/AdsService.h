#pragma once

#include "velora/ads/IAdsService.h"
#include "velora/core/ReplaceableContainer.h"

namespace gobble::velora {

/// The one ads object that everybody holds. The service behind it changes as ads start or are switched off.
class AdsService final : public IAdsService, private IReplaceableContainer<IAdsService>::IListener {
public:
    static constexpr const char* DisabledAdsKey = "VeloraAdsDisabled";

    AdsService();

    bool IsPermanentlyDisabled() const;
    /// Switches ads off, for later launches too.
    void DisableAdsService();
    /// Goes back to waiting; the ads start-up has to run again.
    void EnableAdsService();
    /// Installs the started service, unless ads are switched off.
    void ReplaceService(std::shared_ptr<IAdsService> service);
    /// False only while waiting for the start-up.
    bool IsInitialized() const;

    void ShowBanner() override { Current()->ShowBanner(); }
    void HideBanner() override { Current()->HideBanner(); }
    void ShowMrec() override { Current()->ShowMrec(); }
    void HideMrec() override { Current()->HideMrec(); }
    void ShowInterstitial(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                          AdCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, const std::optional<LevelContext>& levelContext,
                                AdCallback callback) override;
    bool IsInterstitialReady() const override { return Current()->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() const override { return Current()->IsInterstitialReadyForShow(); }
    void ShowRewardedAd(const std::string& placementId, AdCallback callback,
                        const std::optional<LevelContext>& levelContext) override;
    bool IsRewardedAdReady() const override { return Current()->IsRewardedAdReady(); }
    bool IsRewardedAdReadyForShow() const override { return Current()->IsRewardedAdReadyForShow(); }
    bool IsReady() const override { return Current()->IsReady(); }

private:
    void OnItemReplaced(const std::shared_ptr<IAdsService>& oldItem,
                        const std::shared_ptr<IAdsService>& newItem) override;

    std::shared_ptr<IAdsService> FirstService() const;
    std::shared_ptr<IAdsService> Current() const { return _container.GetItem(); }

    ReplaceableContainer<IAdsService> _container;
};

}  // namespace gobble::velora
