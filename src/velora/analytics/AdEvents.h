#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/AppHarbr.h"
#include "sdk/MaxRecords.h"
#include "velora/analytics/AdType.h"
#include "velora/analytics/IAnalyticsService.h"
#include "velora/analytics/LevelContext.h"

namespace gobble::velora {

/// The mediation has been asked to create or load an ad.
struct AdRequestEvent final : IAnalyticsEvent {
    explicit AdRequestEvent(AdType advertisementType) : AdvertisementType(advertisementType) {}

    AdType AdvertisementType;
};

/// An ad has been loaded.
struct AdLoadedEvent final : IAnalyticsEvent {
    AdLoadedEvent(AdType advertisementType, std::string adUnitId, sdk::MaxAdInfo maxSdkAdInfo)
        : AdvertisementType(advertisementType), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(maxSdkAdInfo)) {}

    AdType AdvertisementType;
    std::string AdUnitId;
    sdk::MaxAdInfo MaxSdkAdInfo;
};

/// The first ad of its type in this process has been loaded.
struct AdFirstLoadEvent final : IAnalyticsEvent {
    AdFirstLoadEvent(AdType advertisementType, std::string adUnitId, sdk::MaxAdInfo maxSdkAdInfo)
        : AdvertisementType(advertisementType), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(maxSdkAdInfo)) {}

    AdType AdvertisementType;
    std::string AdUnitId;
    sdk::MaxAdInfo MaxSdkAdInfo;
};

/// An ad could not be loaded.
struct AdLoadFailedEvent final : IAnalyticsEvent {
    AdLoadFailedEvent(AdType advertisementType, std::string adUnitId, sdk::MaxErrorInfo maxSdkErrorInfo)
        : AdvertisementType(advertisementType),
          AdUnitId(std::move(adUnitId)),
          MaxSdkErrorInfo(std::move(maxSdkErrorInfo)) {}

    AdType AdvertisementType;
    std::string AdUnitId;
    sdk::MaxErrorInfo MaxSdkErrorInfo;
};

/// An impression has been paid for.
struct AdRevenuePaidEvent final : IAnalyticsEvent {
    AdRevenuePaidEvent(AdType advertisementType, std::string adUnitId, sdk::MaxAdInfo maxSdkAdInfo)
        : AdvertisementType(advertisementType), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(maxSdkAdInfo)) {}

    AdType AdvertisementType;
    std::string AdUnitId;
    sdk::MaxAdInfo MaxSdkAdInfo;
};

/// The id of an ad's creative in the ad review is known.
struct AdReviewCreativeIdGeneratedEvent final : IAnalyticsEvent {
    AdReviewCreativeIdGeneratedEvent(std::string adUnitId, std::string creativeId, velora::AdType adType)
        : AdUnitId(std::move(adUnitId)), CreativeId(std::move(creativeId)), AdType(adType) {}

    std::string AdUnitId;
    std::string CreativeId;
    velora::AdType AdType;
};

/// Tells in which level the next ad of a type is asked for.
struct ShowAdsLevelContextEvent final : IAnalyticsEvent {
    ShowAdsLevelContextEvent(AdType advertisementType, std::optional<velora::LevelContext> levelContext)
        : AdvertisementType(advertisementType), LevelContext(std::move(levelContext)) {}

    AdType AdvertisementType;
    std::optional<velora::LevelContext> LevelContext;
};

/// The game has reached a place where an interstitial could be shown.
struct AdPotentialEvent final : IAnalyticsEvent {
    AdPotentialEvent(AdType advertisementType, std::string placementId,
                     std::optional<velora::LevelContext> levelContext)
        : LevelContext(std::move(levelContext)),
          AdvertisementType(advertisementType),
          PlacementId(std::move(placementId)) {}

    std::optional<velora::LevelContext> LevelContext;
    AdType AdvertisementType;
    std::string PlacementId;
};

/// A full-screen ad begins.
struct AdStartEvent final : IAnalyticsEvent {
    AdStartEvent(AdType advertisementType, std::string placementId, std::string adUnitId)
        : AdvertisementType(advertisementType), PlacementId(std::move(placementId)), AdUnitId(std::move(adUnitId)) {}

    AdType AdvertisementType;
    std::string PlacementId;
    std::string AdUnitId;
};

/// A full-screen ad was asked for and none was ready.
struct AdNoFillEvent final : IAnalyticsEvent {
    AdNoFillEvent(AdType advertisementType, std::string placementId)
        : AdvertisementType(advertisementType), PlacementId(std::move(placementId)) {}

    AdType AdvertisementType;
    std::string PlacementId;
};

/// A full-screen ad has been closed.
struct AdShownEvent final : IAnalyticsEvent {
    AdShownEvent(AdType advertisementType, std::string placementId, bool success, sdk::MaxAdInfo adInfo)
        : AdvertisementType(advertisementType),
          PlacementId(std::move(placementId)),
          Success(success),
          AdInfo(std::move(adInfo)) {}

    AdType AdvertisementType;
    std::string PlacementId;
    bool Success;
    sdk::MaxAdInfo AdInfo;
};

/// A rewarded ad's reward has been earned.
struct AdRewardCompleteEvent final : IAnalyticsEvent {
    AdRewardCompleteEvent(AdType advertisementType, std::string placementId, sdk::MaxAdInfo maxSdkAdInfo)
        : AdvertisementType(advertisementType),
          PlacementId(std::move(placementId)),
          MaxSdkAdInfo(std::move(maxSdkAdInfo)) {}

    AdType AdvertisementType;
    std::string PlacementId;
    sdk::MaxAdInfo MaxSdkAdInfo;
};

/// An interstitial is shown in place of a rewarded ad.
struct AdRewardedReplaceEvent final : IAnalyticsEvent {
    AdRewardedReplaceEvent(std::string reason, std::optional<std::string> interNetwork, double interRevenue,
                           std::optional<std::string> rewardedNetwork, double rewardedRevenue)
        : Reason(std::move(reason)),
          InterNetwork(std::move(interNetwork)),
          InterRevenue(interRevenue),
          RewardedNetwork(std::move(rewardedNetwork)),
          RewardedRevenue(rewardedRevenue) {}

    std::string Reason;
    std::optional<std::string> InterNetwork;
    double InterRevenue;
    std::optional<std::string> RewardedNetwork;
    double RewardedRevenue;
};

/// The ad-quality screening has blocked an ad.
struct AdLoadBlockEvent final : IAnalyticsEvent {
    AdLoadBlockEvent(sdk::AppHarbrAdNetwork adNetwork, sdk::AppHarbrAdFormat adType, std::string adCreativeId,
                     std::string adUnitId, std::string blockReasons)
        : AdNetwork(std::move(adNetwork)),
          AdType(adType),
          AdCreativeId(std::move(adCreativeId)),
          AdUnitId(std::move(adUnitId)),
          BlockReasons(std::move(blockReasons)) {}

    sdk::AppHarbrAdNetwork AdNetwork;
    sdk::AppHarbrAdFormat AdType;
    std::string AdCreativeId;
    std::string AdUnitId;
    std::string BlockReasons;
};

/// An ad has been seen.
struct AdImpressionEvent final : IAnalyticsEvent {
    AdImpressionEvent(AdType advertisementType, std::string adUnitId, sdk::MaxAdInfo maxSdkAdInfo)
        : AdvertisementType(advertisementType), AdUnitId(std::move(adUnitId)), MaxSdkAdInfo(std::move(maxSdkAdInfo)) {}

    AdType AdvertisementType;
    std::string AdUnitId;
    sdk::MaxAdInfo MaxSdkAdInfo;
};

}  // namespace gobble::velora
