#pragma once

#include <memory>

#include "sdk/AmazonAps.h"
#include "velora/ads/ApplovinMaxAdsLoader.h"

namespace gobble::velora {

/// The middle loader: runs one bid before the first creation or load of each format and hands its answer to the
/// mediation. Later loads go straight to the mediation.
class AmazonAdsLoader final : public IAdsLoader {
public:
    static constexpr int AmazonVideoWidth = 320;
    static constexpr int AmazonVideoHeight = 480;
    static constexpr int AmazonPhoneBannerWidth = 320;
    static constexpr int AmazonPhoneBannerHeight = 50;
    static constexpr int AmazonTabletBannerWidth = 728;
    static constexpr int AmazonTabletBannerHeight = 90;
    static constexpr int AmazonMrecWidth = 300;
    static constexpr int AmazonMrecHeight = 250;
    static constexpr const char* AmazonAdResponseKey = "amazon_ad_response";
    static constexpr const char* AmazonAdErrorKey = "amazon_ad_error";

    AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> applovinMaxAdsLoader, VeloraBaseServices services,
                    std::shared_ptr<ApplovinMaxConfig> config);

    bool IsAmazonEnabled() const { return !_config->AmazonAppId().empty(); }

    AdsLoaderContext& Context() override { return _applovinMaxAdsLoader->Context(); }
    void InitializeBanner() override;
    void InitializeMrec() override;
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override {
        return _isLoadingInterstitial || _applovinMaxAdsLoader->IsLoadingInterstitial();
    }
    bool IsWaitingToStartLoadInterstitial() const override {
        return _applovinMaxAdsLoader->IsWaitingToStartLoadInterstitial();
    }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return _isLoadingRewarded || _applovinMaxAdsLoader->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return _applovinMaxAdsLoader->IsWaitingToStartLoadRewarded(); }
    void InvokeInterstitialReload() override { _applovinMaxAdsLoader->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { _applovinMaxAdsLoader->InvokeRewardedReload(); }
    void LoadBanner() override { _applovinMaxAdsLoader->LoadBanner(); }
    Event<>& OnInterstitialReloadRequired() override { return _applovinMaxAdsLoader->OnInterstitialReloadRequired(); }
    Event<>& OnRewardedReloadRequired() override { return _applovinMaxAdsLoader->OnRewardedReloadRequired(); }

private:
    /// One format's bid.
    struct Bid {
        std::shared_ptr<sdk::IApsRequest> request;
        bool isSent = false;
    };

    void Start();
    /// Makes the request of a format, when Amazon is on and the format has a slot.
    void Prepare(Bid& bid, const sdk::ApsSlot& slot, const char* formatName,
                 std::function<void(const sdk::ApsBid&)> onSuccess,
                 std::function<void(const sdk::ApsError&)> onFailure);
    /// Sends the bid if it is due; false when the call is to go on to the mediation.
    bool SendFirst(Bid& bid, bool* loadingMark);

    std::shared_ptr<ApplovinMaxAdsLoader> _applovinMaxAdsLoader;
    VeloraBaseServices _services;
    std::shared_ptr<ApplovinMaxConfig> _config;
    Bid _bannerAdRequest;
    Bid _mrecAdRequest;
    Bid _interAdRequest;
    Bid _rewardAdRequest;
    bool _isLoadingInterstitial = false;
    bool _isLoadingRewarded = false;
};

}  // namespace gobble::velora
