#pragma once

#include <string>
#include <utility>

#include "engine/core/Reflection.h"
#include "velora/analytics/IAnalyticsService.h"

namespace gobble::game {

// The dashboards know these by the names of their members.
enum class AdId { Interstitial = 1, Reward, Banner };
ENUM_NAMES(AdId, Interstitial, Reward, Banner)

enum class LivesEventId { no_lives_show, restore_lives_with_ads };
ENUM_NAMES(LivesEventId, no_lives_show, restore_lives_with_ads)

enum class CrossPromoEventId { cross_promo_show, cross_promo_action };
ENUM_NAMES(CrossPromoEventId, cross_promo_show, cross_promo_action)

/// An ad has been watched to its end.
struct ShowAdEvent final : velora::IAnalyticsEvent {
    ShowAdEvent(AdId adId, int numLevel, std::string adPlace)
        : AdType(EnumName(adId)), Place(std::move(adPlace)), NumLevel(std::to_string(numLevel)) {}

    std::string AdType;
    std::string Place;
    std::string NumLevel;
};

/// The guided solution has been started.
struct ShowSolutionEvent final : velora::IAnalyticsEvent {
    ShowSolutionEvent(bool isFree, int numLevel)
        : IsFree(isFree ? "True" : "False"), NumLevel(std::to_string(numLevel)) {}

    std::string IsFree;
    std::string NumLevel;
};

/// The lives have run out, or have been restored. `eventName` is the name of a `LivesEventId`.
struct LivesEvent final : velora::IAnalyticsEvent {
    LivesEvent(std::string eventName_, int levelNum_) : eventName(std::move(eventName_)), levelNum(levelNum_) {}

    std::string eventName;
    int levelNum;
};

/// A promotion has been shown or followed. `eventName` is the name of a `CrossPromoEventId`.
struct CrossPromoEvent final : velora::IAnalyticsEvent {
    CrossPromoEvent(std::string eventName_, int levelNum_, int numShow_, std::string videoName_)
        : eventName(std::move(eventName_)), levelNum(levelNum_), numShow(numShow_), videoName(std::move(videoName_)) {}

    std::string eventName;
    int levelNum;
    int numShow;
    std::string videoName;
};

}  // namespace gobble::game
