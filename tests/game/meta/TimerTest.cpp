/*
 * Checks the countdown of a meta level: when it runs, stands still, runs out or is extended by a
 * video, and how long it lasts for a given level. The tests let game time pass with RunSeconds and
 * compare TimerController's seconds with the popup and the timer on view. Because those seconds
 * are whole numbers and the clock may already be running once a level is up, checks near the end
 * keep a margin of about a second.
 */
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelChange.h"
#include "game/level/LevelControlManager.h"
#include "game/meta/RewardedAds.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/meta/timer/TimerController.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"

namespace gobble::game {
namespace {

/// Plays empty levels with a countdown of ten seconds for each meta level.
class TimerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Members of the config, without outer braces. They are set here, before a test starts its
        // level, so that the countdown begins with these values.
        gameConfig = R"("TimerEnabled": true, "Timers": [10, 20], "BonusTime": 300)";
    }

    static TimerController& Timer() { return *GameManager::Get<TimerController>(); }
};

TEST_F(TimerTest, TimeUpOffersMoreTimeForAVideoAndThenARestartOfTheMetaLevel) {
    StartEmptyLevel();
    const int secondsLeft = Timer().SecondsLeft();
    EXPECT_GE(secondsLeft, 8);
    // With 9 seconds left, this stops at 7.5, still before the end, and the 2 seconds further on
    // reach 9.5, past it.
    RunSeconds(secondsLeft - 1.5);
    EXPECT_FALSE(IsVisible("TimeUp/View"));
    EXPECT_TRUE(IsVisible("MetaTimer/Looks/Alarm"));
    RunSeconds(2);
    ASSERT_TRUE(IsVisible("TimeUp/View"));
    EXPECT_EQ(State(), LevelState::Pause);
    EXPECT_EQ(Shown("TimeUp/View/Panel/Content/TimeUp/BonusButton/Label"), "+300 s");

    RewardedAds& ads = RewardedAds::Install();
    RunSeconds(0.1);

    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("BonusButton");
    EXPECT_EQ(ads.placements.size(), 1u);
    EXPECT_FALSE(IsVisible("TimeUp/View"));
    EXPECT_EQ(State(), LevelState::Play);
    EXPECT_NEAR(Timer().SecondsLeft(), 300, 1);
    EXPECT_EQ(Shown("MetaTimer/Text"), "05:00");

    RunSeconds(301);
    ASSERT_TRUE(IsVisible("TimeUp/View"));
    EXPECT_EQ(Shown("TimeUp/View/Panel/Content/TimeUp/BonusButton/Label"), "+300 s")
        << "the bonus is written into the authored text each time";
    // The first close is taken back in the confirmation, which leaves the popup up to be closed
    // again; the second goes through with the restart and gets a fresh ten seconds.
    Tap("TimeUp/View/Panel/CloseButton");
    Tap("Confirm/BackButton");
    Tap("TimeUp/View/Panel/CloseButton");
    Tap("Confirm/RestartButton");
    WaitForLevel();
    EXPECT_FALSE(IsVisible("TimeUp/View"));
    EXPECT_EQ(Timer().SecondsLeft(), 10);
}

TEST_F(TimerTest, TheCountdownStopsWhilePausedAndGoesOnThroughAFailure) {
    StartEmptyLevel();
    Tap("PauseButton");
    const int secondsLeft = Timer().SecondsLeft();
    // Twice the whole countdown, so a clock that ran on through the pause could not go unnoticed.
    RunSeconds(20);
    Tap("ContinueButton");
    EXPECT_EQ(Timer().SecondsLeft(), secondsLeft);
    Flow().FailLevel();
    WaitForLevel();
    EXPECT_LT(Timer().SecondsLeft(), secondsLeft);
    EXPECT_GT(Timer().SecondsLeft(), 0) << "replaying the first level keeps the running countdown";
}

TEST_F(TimerTest, AChallengeRunsNoCountdownAndTheMainOneGoesOnAfterIt) {
    StartEmptyLevel();
    // Set before the scene changes, so that the challenge is already in place when its level
    // loads.
    ChallengeDataLoaderWrapper::LevelLaunched = ChallengeLevelData{.name = "Hard_1"};
    LevelChange::ToScene("Hard_1");
    WaitForLevel();
    const int secondsLeft = Timer().SecondsLeft();
    RunSeconds(20);
    EXPECT_EQ(Timer().SecondsLeft(), secondsLeft);
    EXPECT_FALSE(IsVisible("TimeUp/View"));
    EXPECT_FALSE(IsVisible("MetaTimer/Text"));

    Flow().CompleteLevel();
    WaitUntilVisible("Win/View/NextButton");
    Tap("Win/View/NextButton");  // to the challenges, and from there back to the main level
    WaitUntilVisible("Selector/Button");
    Tap("Selector/Button");
    WaitUntilVisible("PlayButton");
    Tap("PlayButton");
    WaitForLevel();
    EXPECT_TRUE(IsVisible("MetaTimer/Text"));
    // More than a second, so the whole-second reading has to drop if the countdown runs again.
    RunSeconds(1.5);
    EXPECT_LT(Timer().SecondsLeft(), secondsLeft);
    EXPECT_GT(Timer().SecondsLeft(), 0);
}

TEST_F(TimerTest, TheTimeUpOfAReloadedLevelHoldsTheNewLevelAndNotTheOneLeft) {
    StartEmptyLevel();
    RunSeconds(Timer().SecondsLeft() - 1.2);
    ASSERT_FALSE(IsVisible("TimeUp/View"));
    // As the hint does when it starts the guided solution; the fade out and the loading outlast the time left.
    LevelControlManager::Get<FairPathsLevelController>()->ReloadCurrentScene();
    WaitForLevel();
    EXPECT_FALSE(IsVisible("TimeUp/View"));
    // Only about a second was left at the reload, so two seconds of play use it up in the new
    // level.
    RunSeconds(2);
    EXPECT_TRUE(IsVisible("TimeUp/View"));
    EXPECT_EQ(State(), LevelState::Pause);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TimerTest, EachMetaLevelTakesItsEntryAndBeyondTheListThreeMinutes) {
    StartEmptyLevel();
    struct Case {
        int index;
        float seconds;
    };
    // The level list is one level long and loops from its second entry.
    for (const Case& c : {Case{0, 10}, Case{4, 10}, Case{3, 10}}) {
        EXPECT_EQ(TimerController::TotalTimeFor(c.index), c.seconds) << c.index;
    }
    // With 18 levels, index 4 is inside the list and takes the second entry, 20. Index 15 lies
    // past both entries and gets 180, while index 20 is beyond the level list and folds back to a
    // place that has 20 again.
    GameConfig().Levels.assign(18, "L");
    for (const Case& c : {Case{4, 20}, Case{15, 180}, Case{20, 20}}) {
        EXPECT_EQ(TimerController::TotalTimeFor(c.index), c.seconds) << c.index;
    }
    // Index 19 is beyond the 18 levels and has to fold; with a negative loop start the first
    // entry's 10 is the floor.
    GameConfig().LoopLevel = -5;
    EXPECT_EQ(TimerController::TotalTimeFor(19), 10) << "a fold never reaches below the first entry";
}

}  // namespace
}  // namespace gobble::game
