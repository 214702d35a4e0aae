/*
 * Supplies the out-of-line parts of the analytics state: texts for ad types and levels, the clock,
 * and lookups by ad type that give a default or no value when the type has no entry.
 */
#include "velora/analytics/AnalyticsContext.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"

namespace gobble::velora {

std::string AdTypeExtensions::AsStatValue(AdType adType) {
    switch (adType) {
        case AdType::Banner: return "banner";
        case AdType::Interstitial: return "inter";
        case AdType::Rewarded: return "reward";
        case AdType::MRec: return "mrec";
    }
    return "";
}

std::string AdTypeExtensions::AsAdFormatValue(AdType adType) {
    switch (adType) {
        case AdType::Banner:
        case AdType::MRec: return "banner";
        case AdType::Interstitial: return "interstitial";
        case AdType::Rewarded: return "rewarded";
    }
    return "";
}

std::string LevelContext::ToKey() const {
    // A type "main" with number 12 gives "main_12"; the name takes no part, so renaming a level
    // keeps its start time reachable.
    return fmt::format("{}_{}", LevelType, LevelNumber);
}

std::string LevelContext::ToString() const {
    return fmt::format("LevelType: {}, LevelNumber: {}, LevelName: {}", LevelType, LevelNumber, LevelName);
}

float SessionContext::UnityTime() {
    return static_cast<float>(Time::RealtimeSinceStartup());
}

std::optional<sdk::MaxAdInfo> AdsContext::GetLoadedAd(AdType adType, const std::string& /*unitId*/) const {
    return Find(_loadedAds, adType);
}

int AdsContext::GetLastWatchedAdRequestId(AdType adType) const {
    // Until an ad of the type has been shown, the current request count stands in, itself 1 before
    // any request.
    return Find(_lastWatchedRequestIds, adType).value_or(GetRequestCount(adType));
}

void AdsContext::SetLevelContext(AdType adType, const std::optional<LevelContext>& levelContext) {
    if (levelContext) {
        _levelContexts.insert_or_assign(adType, *levelContext);
    } else {
        _levelContexts.erase(adType);
    }
}

LevelContext AdsContext::GetLevelContext(AdType adType) const {
    // Callers get an empty level instead of having to test for a missing one.
    return Find(_levelContexts, adType).value_or(LevelContext::Empty());
}

}  // namespace gobble::velora
