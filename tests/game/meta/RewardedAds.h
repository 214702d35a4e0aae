#pragma once

#include <string>
#include <vector>

#include "velora/ads/AdsService.h"
#include "velora/ads/PlaceholderAdsServices.h"
#include "velora/core/Velora.h"

namespace gobble::game {

/// A rewarded video that is always ready and answers as told, at once. It keeps the placements it was asked for.
class RewardedAds final : public velora::EmptyAdsService {
public:
    bool isRewarding = true;
    std::vector<std::string> placements;

    /// Puts one in place of the kit's ads, once the kit is up.
    static RewardedAds& Install() {
        auto ads = std::make_shared<RewardedAds>();
        dynamic_cast<velora::AdsService&>(velora::Velora::Ads()).ReplaceService(ads);
        return *ads;
    }

    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    bool IsReady() const override { return true; }
    bool IsRewardedAdReady() const override { return true; }
    bool IsRewardedAdReadyForShow() const override { return true; }
    void ShowRewardedAd(const std::string& placementId, velora::AdCallback callback,
                        const std::optional<velora::LevelContext>&) override {
        placements.push_back(placementId);
        if (callback) callback(isRewarding);
    }
};

}  // namespace gobble::game
