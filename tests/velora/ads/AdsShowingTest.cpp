/*
 * Checks how the ad service answers requests for full-screen ads: when a rewarded ad pays, how far
 * apart interstitials must lie, and what a refused or failed show reports. The tests put their
 * settings in place before StartKit, wait for loaded ads, then make requests with an Answers
 * callback. Tapping CloseTestAd plays the part of the player, after which the answers are read.
 */
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "velora/ads/AdsTest.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class AdsShowingTest : public AdsTest {
protected:
    /// Runs on to a moment of real time.
    static void RunUntilSecond(double second) { RunSeconds(second - Time::RealtimeSinceStartup()); }
};

bool AdsReady() {
    return Velora::Ads().IsRewardedAdReady() && Velora::Ads().IsInterstitialReady();
}

TEST_F(AdsShowingTest, ARewardedAdPaysOnlyWhenWatchedToItsReward) {
    StartKit();
    ASSERT_TRUE(RunUntil(AdsReady, 5));
    // The reward lies somewhere between 1.0 and 3.2 seconds of watching. The second pass needs a
    // rewarded ad loaded again after the first was shown, hence the wait inside the loop.
    for (const auto& [watched, earned] : {std::pair(1.0, false), std::pair(3.2, true)}) {
        ASSERT_TRUE(RunUntil(AdsReady, 5));
        Answers answers;
        Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
        EXPECT_TRUE(Engine::IsSuspended());
        RunSeconds(watched);
        EXPECT_THAT(answers.results, IsEmpty()) << "Nothing is known before the ad closes";
        ASSERT_TRUE(TapTestButton("CloseTestAd"));
        RunFrames(1);
        EXPECT_THAT(answers.results, ElementsAre(earned)) << watched;
        EXPECT_FALSE(Engine::IsSuspended());
    }
}

TEST_F(AdsShowingTest, InterstitialsKeepTheirDistanceFromTheStartAndFromEachFullScreenAd) {
    ServeAdConfig("{}");
    StartKit();
    // Asks for an interstitial at an absolute second and tells whether one appeared. The close
    // button is there while an ad is up, so the tap's result stands for that and must equal the
    // one answer.
    const auto request = [&](double second) {
        RunUntilSecond(second);
        Answers answers;
        Velora::Ads().ShowInterstitial("inter_x", std::nullopt, answers.Callback());
        const bool isShown = TapTestButton("CloseTestAd");
        RunFrames(1);
        EXPECT_THAT(answers.results, ElementsAre(isShown)) << second;
        return isShown;
    };
    const auto refusal = [&] {
        std::vector<std::string> lines = TakeLog(LogType::Log);
        std::erase_if(lines,
                      [](const std::string& line) { return !line.starts_with("[AdsService] Interstitial rate"); });
        return lines.empty() ? std::string() : lines.back();
    };

    EXPECT_FALSE(request(20));
    EXPECT_THAT(refusal(), StartsWith("[AdsService] Interstitial rate-limited | skipAfterAppStart: 30 | "));
    // 40 is past the 30 seconds after the start, but the 45 for rewarded ads already count though
    // none has been shown; 46 is clear of both.
    EXPECT_FALSE(request(40));
    EXPECT_THAT(refusal(), StartsWith("[AdsService] Interstitial rate-limited | skipAfterAnyRewarded: 45 | "));
    EXPECT_TRUE(request(46));
    // The interstitial at 46 sets the next limit: 80 is 34 seconds later and under 35, while 82 is
    // 36 later and passes.
    EXPECT_FALSE(request(80));
    EXPECT_THAT(refusal(), HasSubstr("skipAfterAnyInterstitial: 35 | Seconds since inter: 34."));
    EXPECT_TRUE(request(82));

    RunUntilSecond(130);
    Answers rewarded;
    Velora::Ads().ShowRewardedAd("reward_x", rewarded.Callback(), std::nullopt);
    RunSeconds(3.5);
    ASSERT_TRUE(TapTestButton("CloseTestAd"));
    // Taken at the close, which is where the count starts. Counted from the opening 3.5 seconds
    // earlier, the request at 44 would come after 47.5 seconds and pass the limit of 45.
    const double rewardedAt = Time::RealtimeSinceStartup();
    EXPECT_FALSE(request(rewardedAt + 44));
    EXPECT_THAT(refusal(), HasSubstr("skipAfterAnyRewarded: 45 | Seconds since reward: 44."));
    EXPECT_TRUE(request(rewardedAt + 46));
}

TEST_F(AdsShowingTest, ARefusedOrFailedRequestIsAnsweredFalseAndTheAdIsReloaded) {
    SetSdkSettings(R"({"applovin": {"displayFailureRate": 1}})");
    // With the three distances at 0 no rate limit interferes: the rewarded request is refused by
    // its switch, while the interstitial gets as far as the display and fails there.
    ServeAdConfig(R"({"adConfig": {"skipAfterAppStart": 0, "skipAfterAnyInterstitial": 0, "skipAfterAnyRewarded": 0,
                                   "adSlots": {"rewardEnabled": false}}})");
    StartKit();
    ASSERT_TRUE(RunUntil([] { return Velora::Ads().IsInterstitialReady(); }, 5));
    Answers answers;
    Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
    Velora::Ads().ShowInterstitial("inter_x", std::nullopt, answers.Callback());
    RunFrames(2);
    EXPECT_THAT(answers.results, ElementsAre(false, false));
    EXPECT_FALSE(Engine::IsSuspended());
    EXPECT_THAT(TakeLog(LogType::Log), Contains("[AdsService] Rewarded disabled [reward_x]"));
    // One load from the start and one after the failed display.
    EXPECT_THAT(CallsWith("applovin", "LoadAd", "format", "Interstitial"), SizeIs(2));
}

TEST_F(AdsShowingTest, ARewardedRequestMayBeServedByABetterPayingInterstitial) {
    SetSdkSettings(R"({"applovin": {"revenue": {"Interstitial": 0.02, "Rewarded": 0.01}}})");
    ServeAdConfig(R"({"adConfig": {"adSlots": {"rewardedInterstitial": {"enabled": true, "ignoredNetworks": []}}}})");
    StartKit();
    ASSERT_TRUE(RunUntil(AdsReady, 5));
    Answers answers;
    Velora::Ads().ShowRewardedAd("reward_x", answers.Callback(), std::nullopt);
    // Closed at once, too early for a rewarded ad to pay.
    ASSERT_TRUE(TapTestButton("CloseTestAd"));
    RunFrames(1);
    EXPECT_THAT(answers.results, ElementsAre(true)) << "An interstitial in place of a rewarded ad earns the reward";
    EXPECT_THAT(Column(Calls("applovin", "ShowAd"), "format"), ElementsAre("Interstitial"));
}

TEST_F(AdsShowingTest, UnderRandomFailuresEveryRequestIsAnsweredExactlyOnce) {
    SetSdkSettings(R"({"applovin": {"loadFailureRate": 0.4, "displayFailureRate": 0.3, "loadDelay": 0.5},
                       "appharbr": {"blockRate": 0.4}})");
    ServeAdConfig(R"({"adConfig": {"skipAfterAppStart": 0, "skipAfterAnyInterstitial": 0, "skipAfterAnyRewarded": 0,
                                   "appHarbr": {"enabled": true, "apiKey": "local-key"}}})");
    StartKit();
    std::vector<std::unique_ptr<Answers>> requests;
    RandomStream random(11);
    for (int i = 0; i < 120; ++i) {
        // Callback captures the address of its Answers, so they are held by pointer; the vector
        // may then grow without moving them while answers are pending.
        requests.push_back(std::make_unique<Answers>());
        if (random.Range(0, 2) == 0) {
            Velora::Ads().ShowInterstitial("inter_x", std::nullopt, requests.back()->Callback());
        } else {
            Velora::Ads().ShowRewardedAd("reward_x", requests.back()->Callback(), std::nullopt);
        }
        RunSeconds(random.Range(0.0f, 4.0f));
        TapTestButton("CloseTestAd");
        RunSeconds(random.Range(0.0f, 3.0f));
    }
    RunSeconds(1);
    EXPECT_THAT(requests, Each(testing::Pointee(testing::Field(&Answers::results, SizeIs(1)))));
    int shown = 0;
    for (const auto& answers : requests) shown += answers->results[0] ? 1 : 0;
    // Loose bounds on 120 requests: they show that both outcomes occurred, without pinning the
    // exact number.
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 110);
    EXPECT_FALSE(Engine::IsSuspended());
}

}  // namespace
}  // namespace gobble::velora
