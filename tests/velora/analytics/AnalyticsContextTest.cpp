/*
 * Checks two plain value parts of analytics: the request counts, watched ids and level contexts
 * that an ads context keeps for each ad type, and the texts made from levels and ad types. The
 * tests work on local values alone, without starting the kit or the engine.
 */
#include <gmock/gmock.h>

#include "velora/analytics/AnalyticsContext.h"

namespace gobble::velora {
namespace {

TEST(AnalyticsContextTest, AnAdTypeNeverRequestedReadsAsItsFirstRequest) {
    AdsContext ads;
    // An ad type with no entry already reads as 1, and its first increment also gives 1. A value
    // read before the first request is therefore the number that request will have.
    EXPECT_EQ(ads.GetRequestCount(AdType::Rewarded), 1);
    EXPECT_EQ(ads.GetLastWatchedAdRequestId(AdType::Rewarded), 1);
    ads.IncrementAdRequestCount(AdType::Rewarded);
    EXPECT_EQ(ads.GetRequestCount(AdType::Rewarded), 1);
    ads.IncrementAdRequestCount(AdType::Rewarded);
    EXPECT_EQ(ads.GetLastWatchedAdRequestId(AdType::Rewarded), 2) << "Follows the count until an ad is watched";
    // Storing 2 pins the watched id, so the increment after it moves the count on while the id
    // stays at 2.
    ads.SetLastWatchedAdRequestId(AdType::Rewarded, 2);
    ads.IncrementAdRequestCount(AdType::Rewarded);
    EXPECT_EQ(ads.GetLastWatchedAdRequestId(AdType::Rewarded), 2);
    EXPECT_EQ(ads.GetRequestCount(AdType::Interstitial), 1);

    ads.SetLevelContext(AdType::Rewarded, LevelContext("main", 2, "main_2"));
    // Setting nullopt replaces the stored level 2. Reading it back gives an empty context with
    // number 0 rather than a failure.
    ads.SetLevelContext(AdType::Rewarded, std::nullopt);
    const LevelContext none = ads.GetLevelContext(AdType::Rewarded);
    EXPECT_EQ(std::tie(none.LevelType, none.LevelNumber, none.LevelName), std::make_tuple("", 0, ""));
}

TEST(AnalyticsContextTest, TextsOfLevelsAndAdTypes) {
    EXPECT_EQ(LevelContext("main", 7, "main_7").ToKey(), "main_7");
    // The key of a skip is built from its type and number, so the name "anything" leaves no trace
    // in it.
    EXPECT_EQ(LevelContext("skip", 7, "anything").ToKey(), "skip_7");
    EXPECT_EQ(LevelContext("main", 7, "main_7").ToString(), "LevelType: main, LevelNumber: 7, LevelName: main_7");

    // MRec is the case where the two texts part: it has a stat value of its own but shares the ad
    // format of a banner.
    const std::tuple<AdType, const char*, const char*> cases[] = {
        {AdType::Banner, "banner", "banner"},     {AdType::Interstitial, "inter", "interstitial"},
        {AdType::Rewarded, "reward", "rewarded"}, {AdType::MRec, "mrec", "banner"},
        {static_cast<AdType>(0), "", ""},
    };
    for (const auto& [type, stat, format] : cases) {
        EXPECT_EQ(AdTypeExtensions::AsStatValue(type), stat);
        EXPECT_EQ(AdTypeExtensions::AsAdFormatValue(type), format);
    }
}

}  // namespace
}  // namespace gobble::velora
