#include <cmath>

#include "engine/scene/Time.h"
#include "sdk/ApplovinMax.h"
#include "velora/ads/AdsTest.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

using AdsLoadingTest = AdsTest;

/// When each load of a format failed, in real seconds.
std::vector<double> FailureTimes(sdk::MaxAdFormat format, std::vector<double>& into) {
    // Failures are added to the caller's vector as they happen, so it has to outlive the
    // subscription. The returned copy holds just what was there at the call.
    sdk::Get<sdk::IApplovinMax>().Events(format).OnLoadFailed.Subscribe(
        [&into](const std::string&, const sdk::MaxErrorInfo&) { into.push_back(Time::RealtimeSinceStartup()); });
    return into;
}

std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    // Rounding to whole seconds hides the few frames that a retry takes. Fewer than two times give
    // no gap.
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(std::round(times[i] - times[i - 1]));
    return gaps;
}

TEST_F(AdsLoadingTest, RetriesAFailedLoadAfterTwoFourEightSixteenAndThenEveryThirtyTwoSeconds) {
    SetSdkSettings(R"({"applovin": {"noFill": ["Interstitial"], "loadDelay": 0}})");
    ServeAdConfig("{}");
    StartEngine();
    std::vector<double> failures;
    // Has to come between the two starts: earlier there is no SDK to subscribe to, and later the
    // first failure could be missed. StartKit does not start the engine again.
    FailureTimes(sdk::MaxAdFormat::Interstitial, failures);
    StartKit();
    // The waits add up to 94 seconds, and one more leaves room for the last failure. Seven
    // failures make six gaps.
    RunSeconds(2 + 4 + 8 + 16 + 32 + 32 + 1);
    EXPECT_THAT(Gaps(failures), ElementsAre(2, 4, 8, 16, 32, 32));
    std::vector<std::string> warnings = TakeLog(LogType::Warning);
    std::erase_if(warnings, [](const std::string& line) { return !line.starts_with("[AdsService] Ad load failed"); });
    const std::string calling = "[AdsService] Ad load failed. Calling InvokeInterstitialReload in ";
    EXPECT_THAT(warnings,
                testing::IsSupersetOf({calling + "2.00s", calling + "4.00s", calling + "16.00s", calling + "32.00s"}));
    EXPECT_FALSE(Velora::Ads().IsInterstitialReady());
    EXPECT_TRUE(Velora::Ads().IsRewardedAdReady()) << "Each format keeps its own count";
}

TEST_F(AdsLoadingTest, ASuccessStartsTheRetriesOverAtTwoSeconds) {
    SetSdkSettings(R"({"applovin": {"loadDelay": 0}})");
    StartEngine();
    std::vector<double> failures;
    FailureTimes(sdk::MaxAdFormat::Rewarded, failures);
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsRewardedAdReady(); }, 5));

    // A display failure reloads at once; that load and the next ones fail until the fill comes back.
    auto& events = sdk::Get<sdk::IApplovinMax>().Events(sdk::MaxAdFormat::Rewarded);
    events.OnLoadFailed.Raise("local-rewarded", {sdk::MaxErrorCode::NoFill});
    RunSeconds(2.5);
    events.OnLoadFailed.Raise("local-rewarded", {sdk::MaxErrorCode::NoFill});
    RunSeconds(3);
    // Both are the ones raised above, so the retries themselves did not fail.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(Velora::Ads().IsRewardedAdReady());
    events.OnLoadFailed.Raise("local-rewarded", {sdk::MaxErrorCode::NoFill});
    const double failedAt = Time::RealtimeSinceStartup();
    // Counted after the third failure was raised, so the next load is its retry.
    const std::size_t loads = CallsWith("applovin", "LoadAd", "format", "Rewarded").size();
    // Without the reset, the third failure in a row would wait 8 seconds. Nothing loads after 1.9
    // seconds and one load has come by 2.1, so the wait is 2 again.
    RunSeconds(1.9);
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", "Rewarded").size(), loads);
    RunSeconds(0.2);
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", "Rewarded").size(), loads + 1) << failedAt;
}

TEST_F(AdsLoadingTest, EachFormatIsBidOnOnceBeforeItsFirstLoad) {
    // The refused bid is still handed on to the mediation, as "amazon_ad_error" in place of a
    // response.
    SetSdkSettings(R"({"amazon": {"noBid": ["local-amazon-rewarded"]}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsRewardedAdReady() && Velora::Ads().IsInterstitialReady(); }, 5));
    EXPECT_THAT(Column(Calls("amazon", "Send"), "id"),
                ElementsAre("local-amazon-banner-mobile", "local-amazon-interstitial-static", "local-amazon-rewarded"));
    EXPECT_THAT(Column(Calls("applovin", "SetLocalExtraParameter"), "key"),
                ElementsAre("amazon_ad_response", "amazon_ad_response", "amazon_ad_error"));

    Answers answers;
    Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
    ASSERT_TRUE(TapTestButton("CloseTestAd"));
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsRewardedAdReady(); }, 5));
    EXPECT_EQ(Calls("amazon", "Send").size(), 3u) << "Later loads go straight to the mediation";
}

TEST_F(AdsLoadingTest, ABidThatCannotBeSentStillLetsTheMediationLoad) {
    // Sending throws, so there is neither a response nor an error to hand on, and the formats
    // still have to load.
    SetSdkSettings(R"({"amazon": {"fail": ["Send"]}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsRewardedAdReady() && Velora::Ads().IsInterstitialReady(); }, 5));
    EXPECT_THAT(Calls("applovin", "SetLocalExtraParameter"), IsEmpty());
}

/// A format whose every ad the screening blocks, and how many loads that is worth.
struct BlockCase {
    const char* format;
    // Counts the first load and the fresh ones. With 3, two blocks lead to a new load and the
    // third is ignored, which the warning logs as a count of 2.
    std::size_t loads;
    const char* ignored;
};

class BlockTest : public AdsTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, AsksForAFreshAdOnlyAFewTimesInARow) {
    const BlockCase& blocked = GetParam();
    SetSdkSettings(R"({"applovin": {"loadDelay": 0}, "appharbr": {"block": [")" + std::string(blocked.format) +
                   R"("], "blockReasons": ["LOCAL_TEST", "OTHER"]}})");
    ServeAdConfig(R"({"adConfig": {"appHarbr": {"enabled": true, "apiKey": "local-key"}}})");
    StartKit();
    // Loads take no time here, so 5 seconds would show many more of them if the limit did not
    // hold.
    RunSeconds(5);
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", blocked.format).size(), blocked.loads);
    EXPECT_EQ(CallsWith("appharbr", "Blocked", "format", blocked.format).size(), blocked.loads);
    const std::vector<std::string> warnings = TakeLog(LogType::Warning);
    EXPECT_THAT(warnings, Contains(testing::StartsWith(blocked.ignored)));
    EXPECT_THAT(warnings, Contains(testing::EndsWith("| Reasons: LOCAL_TEST,OTHER")));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BlockTest,
    testing::Values(BlockCase{"Interstitial", 3, "[AdsService] AppHarbr ad block ignored | Sequential block count: 2"},
                    BlockCase{"Rewarded", 2, "[AdsService] AppHarbr ad block ignored | Sequential block count: 1"}),
    [](const auto& info) { return std::string(info.param.format); });

// This block reason is handled apart from the others: the ad is not replaced, so the first load
// stays the only one, and the usual warning about a block does not appear.
TEST_F(AdsLoadingTest, AForceClosedAdIsOnlyLogged) {
    SetSdkSettings(R"({"applovin": {"loadDelay": 0}, "appharbr": {"block": ["Interstitial"],
                       "blockReasons": ["APP_EXPERIENCE_FORCE_CLOSE_AD"]}})");
    ServeAdConfig(R"({"adConfig": {"appHarbr": {"enabled": true, "apiKey": "local-key"}}})");
    StartKit();
    RunSeconds(5);
    EXPECT_EQ(CallsWith("applovin", "LoadAd", "format", "Interstitial").size(), 1u);
    EXPECT_THAT(TakeLog(LogType::Warning), Not(Contains(testing::HasSubstr("AppHarbr ad blocked"))));
}

}  // namespace
}  // namespace gobble::velora
