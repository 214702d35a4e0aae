/*
 * Gives the ad code one place to read its settings from two sources. Ad unit ids and the Amazon
 * ids come from a copy of the market settings taken at construction, so they stay fixed for the
 * object's life. Switches, positions and intervals go through Ads(), which asks the data service
 * on every call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velora/core/AppRegistrySettings.h"
#include "velora/core/IDataService.h"

namespace gobble::velora {

/// The ad settings that the mediation's parts share. Every read asks the current records, so a newer remote
/// configuration takes effect at once. Ad unit ids come from the settings asset only.
class ApplovinMaxConfig {
public:
    // The data service is used without a null check by Ads(), so it must be set.
    ApplovinMaxConfig(std::shared_ptr<IDataService> dataService, AppMarketConfig appMarketConfig)
        : _dataService(std::move(dataService)), _appMarketConfig(std::move(appMarketConfig)) {}

    // The id getters return references into this object, so a reference must not be kept longer
    // than the object itself.
    const std::string& ADUnitBanner() const { return _appMarketConfig.applovin.adUnitBanner; }
    const std::string& ADUnitInterstitial() const { return _appMarketConfig.applovin.adUnitInterstitial; }
    const std::string& ADUnitRewarded() const { return _appMarketConfig.applovin.adUnitRewarded; }
    const std::string& ADUnitMrec() const { return _appMarketConfig.applovin.adUnitMrec; }
    bool BannerEnabled() const { return Ads().adSlots.bannerEnabled; }
    bool InterEnabled() const { return Ads().adSlots.interEnabled; }
    bool RewardEnabled() const { return Ads().adSlots.rewardEnabled; }
    bool MrecEnabled() const { return Ads().adSlots.mrecEnabled; }
    const std::string& ADUnitAmazonBannerMobile() const { return _appMarketConfig.amazon.bannerMobile; }
    const std::string& ADUnitAmazonBannerTablet() const { return _appMarketConfig.amazon.bannerTablet; }
    const std::string& ADUnitAmazonMrec() const { return _appMarketConfig.amazon.mrec; }
    const std::string& ADUnitAmazonInterstitial() const;
    const std::string& ADUnitAmazonRewarded() const { return _appMarketConfig.amazon.rewarded; }
    const std::string& AmazonAppId() const { return _appMarketConfig.amazon.appId; }
    bool ShowMediationDebugger() const { return Ads().maxSdkShowMediationDebugger; }
    int BannerPosition() const { return Ads().adSlots.bannerPosition; }
    // Needs both switches: with AppHarbr as a whole disabled, the monitoring flag has no effect.
    bool BannerMonitoringEnabled() const { return Ads().appHarbr.enabled && Ads().appHarbr.bannerMonitoringEnabled; }
    int BannerRefreshInterval() const { return Ads().appHarbr.bannerRefreshRate; }
    bool RewardedInterstitialEnabled() const { return Ads().adSlots.rewardedInterstitial.enabled; }
    const std::vector<std::string>& RewardedInterstitialIgnoredNetworks() const {
        return Ads().adSlots.rewardedInterstitial.ignoredNetworks;
    }

    // Nothing is cached here. Storing the record in a member instead would freeze the switches at
    // their first values.
    const AdConfig& Ads() const { return _dataService->AdConfig(); }

private:
    std::shared_ptr<IDataService> _dataService;
    AppMarketConfig _appMarketConfig;
};

}  // namespace gobble::velora
