/*
 * Checks how the outcome of an ad turns into progress in the game: an earned skip, the move to the
 * next level, the answer a callback gets, or an object that marks an ad as ready. The tests start
 * a game or an empty level, wait for a rewarded ad to load, show an ad and close it with its own
 * button. They then read the level number, the collected answers or the calls recorded for the
 * SDK. Configuration and SDK settings have to be set before the start that reads them.
 */
#include "engine/ui/Button.h"
#include "game/GameTest.h"
#include "game/level/FairPathsLevelController.h"
#include "game/services/AdWrapper.h"
#include "game/services/RewardReadyTester.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays levels with the ad stand-ins.
class AdWrapperTest : public GameTest {
protected:
    // With no waiting time after the start or after another ad, an interstitial may show at once.
    // This is a fragment without outer braces, so a test can append more settings; adConfig comes
    // last.
    static constexpr const char* kUnpaced =
        R"("SkipWithoutAd": 0, "adConfig": {"skipAfterAppStart": 0, "skipAfterAnyInterstitial": 0,
           "skipAfterAnyRewarded": 0})";

    static AdWrapper& Ads() { return *GameManager::Get<AdWrapper>(); }
    static int Level() { return FairPathsLevelController::CurrentLevelNumber; }

    // Throws on a timeout, which ends the test here instead of letting it go on to show an ad that
    // is not there.
    static void WaitForAds() {
        if (!Player::WaitUntil([] { return velora::Velora::Ads().IsRewardedAdReady(); })) {
            throw Error("No rewarded ad was loaded");
        }
    }
    // Raises the click on the button itself, without going through touch input, then runs a frame
    // for the result to arrive.
    static void CloseTestAd() {
        Scenes::FindObject("CloseTestAd")->GetComponent<Button>()->OnClick.Raise();
        RunFrames(1);
    }
};

TEST_F(AdWrapperTest, TheSkipIsEarnedByWatchingTheRewardedAdNotByClosingItEarly) {
    gameConfig = kUnpaced;
    StartGame();
    WaitForAds();
    const int level = Level();
    Tap("SkipButton");
    // Closing after 1.5 seconds is too early for the reward, while the 3.2 seconds further down
    // are enough.
    RunSeconds(1.5);
    Tap("CloseTestAd");
    RunSeconds(2);
    EXPECT_TRUE(Player::IsLevelInPlay());
    EXPECT_EQ(Level(), level);

    // The first ad is used up although it earned nothing, so another has to load before the second
    // try.
    WaitForAds();
    Tap("SkipButton");
    RunSeconds(3.2);
    Tap("CloseTestAd");
    WaitForLevel();
    EXPECT_EQ(Level(), level + 1);
}

TEST_F(AdWrapperTest, WonLevelsMoveOnUnderFailingLoadsShowsAndBlocks) {
    gameConfig = std::string(kUnpaced) + R"(, "AutoNextDelay": 1)";
    SetSdkSettings(R"({"applovin": {"loadFailureRate": 0.5, "displayFailureRate": 0.3},
                       "appharbr": {"blockRate": 0.5}})");
    // The last brace closes adConfig, since the appended AutoNextDelay has none. Replacing it puts
    // the new block inside adConfig: "...: 0}" becomes "...: 0, "appHarbr": {...}}".
    gameConfig.replace(gameConfig.rfind('}'), 1, R"(, "appHarbr": {"enabled": true, "apiKey": "local-key"}})");
    StartGame();
    int shown = 0;
    for (int won = 1; won <= 12; ++won) {
        const int level = Level();
        Player::Press(Key::W);
        // Gives each win up to 30 game seconds and stops as soon as the next level is in play. An
        // ad or the next button may or may not appear on the way, so both are looked for on each
        // pass.
        for (int second = 0; second < 30 && !(Player::IsLevelInPlay() && Level() == level + 1); ++second) {
            if (IsVisible("CloseTestAd")) {
                ++shown;
                Tap("CloseTestAd");
            }
            if (IsVisible("NextButton")) Tap("NextButton");
            RunSeconds(1);
        }
        ASSERT_TRUE(Player::IsLevelInPlay()) << "win " << won;
        ASSERT_EQ(Level(), level + 1) << "win " << won;
    }
    // Without a single ad shown, the run would have covered only the failing paths.
    EXPECT_GT(shown, 0);
    EXPECT_FALSE(Engine::IsSuspended());
}

TEST_F(AdWrapperTest, AnInterstitialStepEndsTrueWhateverTheKitAnswered) {
    StartEmptyLevel();
    WaitForAds();
    std::vector<bool> answers;
    // The default pacing is left on here, so the wrapper answers inside the call and never asks
    // the SDK to show anything.
    Ads().ShowInterstitial(InterPlace::LevelBetween, [&](bool over) { answers.push_back(over); });
    EXPECT_THAT(answers, ElementsAre(true)) << "Paced at the start, and the step is over all the same";
    EXPECT_THAT(Calls("applovin", "ShowAd"), IsEmpty());
}

TEST_F(AdWrapperTest, AReplacedCallbackIsNeverCalled) {
    gameConfig = kUnpaced;
    StartEmptyLevel();
    WaitForAds();
    std::vector<std::string> answers;
    Ads().ShowInterstitial(InterPlace::LevelBetween, [&](bool) { answers.push_back("first"); });
    // Comes while the first ad is still open. It takes over the callback but starts no second ad,
    // so the one recorded call keeps the placement of the first.
    Ads().ShowInterstitial(InterPlace::LevelRestart, [&](bool) { answers.push_back("second"); });
    CloseTestAd();
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_THAT(Column(Calls("applovin", "ShowAd"), "placement"), ElementsAre("inter_level_between"));

    answers.clear();
    Ads()
        .OnRewardOver([&](bool earned) { answers.push_back(earned ? "earned" : "not earned"); })
        .ShowReward(RewardPlace::BonusTime);
    // Closed right after it opened, so the reward callback runs with false.
    CloseTestAd();
    EXPECT_THAT(answers, ElementsAre("not earned"));
    EXPECT_EQ(Column(Calls("applovin", "ShowAd"), "placement").back(), "") << "BonusTime has no placement id";
}

TEST_F(AdWrapperTest, TheReadinessTesterShowsItsObjectsWhileARewardedAdIsReady) {
    // The slow load leaves a gap without an ad that is longer than the tester's interval of one
    // second.
    SetSdkSettings(R"({"applovin": {"loadDelay": 3}})");
    StartEmptyLevel();
    LoadScene(R"(
Tester: {RewardReadyTester: {ObjectsShowHide: [/ReadyMark]}}
ReadyMark: {active: false}
)");
    RewardReadyTester& tester = Get<RewardReadyTester>("Tester");
    tester.StartTest();
    // A second start must not add a second round of checks.
    tester.StartTest();
    WaitForAds();
    RunSeconds(1.1);
    EXPECT_TRUE(Object("ReadyMark").IsActive());

    velora::Velora::Ads().ShowRewardedAd("reward_x", nullptr, std::nullopt);
    CloseTestAd();  // the next ad is still loading
    // Together with the 0.6 seconds below this makes 1.1, so one check must have fallen after the
    // ad was used and before the next one is loaded.
    RunSeconds(0.5);
    EXPECT_TRUE(Object("ReadyMark").IsActive()) << "One check a second, not two";
    RunSeconds(0.6);
    EXPECT_FALSE(Object("ReadyMark").IsActive());

    tester.StopTest();
    // An ad is ready again and two intervals go by, yet the mark stays off because the tester has
    // stopped.
    WaitForAds();
    RunSeconds(2);
    EXPECT_FALSE(Object("ReadyMark").IsActive());
}

}  // namespace
}  // namespace gobble::game
