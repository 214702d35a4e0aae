/*
 * Plays levels and checks which events the level flow raises, in what order, and what ends up in
 * the save. Start subscribes once the first level is loaded; the handlers add names to one list,
 * and TakeEvents empties it, so each check covers only what happened since the one before. Tests
 * that set gameConfig do so before the game starts, while GameConfig() changes a game that is
 * already running.
 */
#include "engine/platform/Preferences.h"
#include "game/GameTest.h"
#include "game/characters/CharacterController.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/sand/TouchUtility.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/FailController.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/SolutionController.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;

/// Plays empty levels and notes the events of the level flow.
class LevelFlowTest : public GameTest {
protected:
    // The first level is loaded before the subscriptions, so its own "ready" is not in the list.
    // The first one a test sees belongs to a reload or to a later level.
    void Start() {
        StartEmptyLevel();
        Flow().OnLevelReady.Subscribe([this](int index) { _events.push_back(fmt::format("ready {}", index)); });
        Note(Flow().OnLevelOver, "over");
        Note(Flow().OnLevelComplete, "complete");
        Note(Flow().OnLevelPause, "pause");
        Note(Flow().OnLevelResume, "resume");
        Note(Flow().OnLevelDeactivate, "deactivate");
        Note(Flow().OnLevelReplay, "replay");
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    /// Wins the level and goes on to the next. Tells whether the win screen came up.
    static bool Win() {
        Flow().CompleteLevel();
        // Has to be read before WaitForLevel, which plays on until the next level is there.
        const bool isWinScreenShown = UIManager::Get<DebriefingController>()->Active;
        WaitForLevel();
        return isWinScreenShown;
    }

private:
    // The handler keeps the bare pointer, so the name must be a literal or live as long as the
    // subscription.
    void Note(Event<>& event, const char* name) {
        event.Subscribe([this, name] { _events.push_back(name); });
    }

    std::vector<std::string> _events;
};

TEST_F(LevelFlowTest, ALevelOpensByItselfAndIsNamedForTwoSeconds) {
    gameConfig = R"("FirstLevelNumber": 5)";
    StartEmptyLevel();
    EXPECT_EQ(Shown("LevelCaption/Ribbon/Title"), "Level 5");
    // Level 5 by its caption is index 4 in the saved data, which counts from 0.
    EXPECT_EQ(LevelDataLoader::LoadLevelByIndex(4).LevelMode, LevelModeId::Launched);
    const Transform& ribbon = Player::FindVisible("LevelCaption/Ribbon")->GetTransform();
    RunSeconds(1.8);
    EXPECT_EQ(ribbon.LocalScale().x, 1);
    RunSeconds(0.6);
    EXPECT_EQ(ribbon.LocalScale().x, 0) << "the caption shrinks away two seconds after the level opened";
}

TEST_F(LevelFlowTest, TwoDeathsAreOneFailureAndOneReload) {
    Start();
    // The first death makes the failure. The second death, the win and the restart after it must
    // all be ignored, which leaves a single "over" in the list.
    CharacterController::OnCharacterDied.Raise();
    CharacterController::OnCharacterDied.Raise();
    Flow().CompleteLevel();
    Flow().RestartLevel();
    // The two waits add up to 1.6 s and close in on the reload, which begins between 1.4 and 1.6 s
    // after the failure.
    RunSeconds(1.4);
    EXPECT_THAT(TakeEvents(), ElementsAre("over"));
    RunSeconds(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("deactivate", "replay"));
    EXPECT_FALSE(IsVisible("RestartButton"));

    // Asks for the fail screen again while the reload is under way. It may show its text, but must
    // not start a second reload or count a second failure; the 3 seconds further down would let a
    // late "ready 0" appear.
    UIManager::Get<FailController>()->Show();
    RunSeconds(1.6);
    EXPECT_TRUE(IsVisible("FailText"));
    WaitForLevel();
    RunSeconds(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("ready 0"));
    EXPECT_EQ(SaveBoxLoader::Load().failCount, 1);
    EXPECT_TRUE(IsVisible("RestartButton"));
}

TEST_F(LevelFlowTest, ARestartTakesNoLifeAndEndsTheGuidedSolution) {
    Start();
    // The flag is static, so it would outlive the reload if the restart did not clear it.
    SolutionController::NeedShowSolution = true;
    Tap("RestartButton");
    WaitForLevel();
    // Unlike a failure, a restart raises no "replay", and it is counted in resetCount.
    EXPECT_THAT(TakeEvents(), ElementsAre("over", "deactivate", "ready 0"));
    EXPECT_EQ(SaveBoxLoader::Load().resetCount, 1);
    EXPECT_FALSE(SolutionController::NeedShowSolution);
}

TEST_F(LevelFlowTest, ResumingGoesBackToWhatThePauseInterrupted) {
    Start();
    Time::SetScale(0.5f);
    // Nothing is paused yet, so this call must raise no event and leave the time scale at 0.5.
    Flow().ResumeLevel();
    Flow().FailLevel();
    Flow().PauseLevel();
    Flow().PauseLevel();
    // A failure reloads the level after about 1.5 s, yet these 5 seconds bring neither
    // "deactivate" nor "replay", because the pause holds the reload back.
    RunSeconds(5);
    Flow().ResumeLevel();
    EXPECT_THAT(TakeEvents(), ElementsAre("over", "pause", "resume"));
    // The pause remembers both the state and the time scale: the level is failed again rather than
    // in play, and time runs at 0.5 rather than 1.
    EXPECT_EQ(State(), LevelState::Fail);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(LevelFlowTest, AHeldLevelStaysPausedUntilTheLastHolderLetsGo) {
    Start();
    // Any component can be a holder; the flow and its transform merely serve as two different
    // ones.
    const Component& first = Flow();
    const Component& second = Flow().GetTransform();
    Flow().HoldLevel(first);
    Flow().HoldLevel(second);
    // Neither a plain resume nor the first holder letting go twice may free the level. Holders are
    // therefore told apart: a bare count would drop from 2 to 0 here while the second still holds
    // on.
    Flow().ResumeLevel();
    Flow().ReleaseLevel(first);
    Flow().ReleaseLevel(first);
    EXPECT_EQ(std::tuple(Time::Scale(), TouchUtility::Enabled), std::tuple(0, false));
    Flow().ReleaseLevel(second);
    EXPECT_EQ(std::tuple(Time::Scale(), TouchUtility::Enabled), std::tuple(1, true));
    EXPECT_THAT(TakeEvents(), ElementsAre("pause", "resume"));
}

TEST_F(LevelFlowTest, ASkippedLevelCanNoLongerBeWonOrFailed) {
    Start();
    Tap("SkipButton");
    // Both calls come after the skip and must do nothing, or "complete" or "over" would join the
    // list.
    Flow().CompleteLevel();
    Flow().FailLevel();
    WaitForLevel();
    EXPECT_THAT(TakeEvents(), ElementsAre("ready 1"));
    EXPECT_EQ(LevelDataLoader::LoadLevelByIndex(0).LevelMode, LevelModeId::Skiped);
    EXPECT_EQ(LevelDataLoader::LoadLevelByIndex(1).LevelMode, LevelModeId::Launched);
}

TEST_F(LevelFlowTest, AFailureDoesNotFollowThePlayerIntoTheNextLevel) {
    Start();
    Flow().FailLevel();
    // The failure's reload is still pending at this tap. Were it to survive, "deactivate" and
    // "replay" would turn up within the 6 seconds.
    Tap("SkipButton");
    RunSeconds(6);
    EXPECT_THAT(TakeEvents(), ElementsAre("over", "ready 1"));

    // The same rule for a failure that began with the fail screen and a next level loaded
    // directly.
    UIManager::Get<FailController>()->Show();
    LevelControlManager::Get<FairPathsLevelController>()->LoadNextLevel();
    RunSeconds(6);
    EXPECT_THAT(TakeEvents(), ElementsAre("ready 2"));
    EXPECT_TRUE(Player::IsLevelInPlay());
}

TEST_F(LevelFlowTest, AWinIsSavedAtOnceAndItsScreenMovesOnByItself) {
    gameConfig = R"("AutoNextDelay": 2)";
    Start();
    // Set so that the saved text below can show the win putting it back to false.
    LevelDataLoader::LoadLevelByIndex(0).SolutionLaunched = true;
    Flow().LevelIsOver();
    // Once the level is over, a restart is ignored: no "deactivate" follows, and the win still
    // goes through.
    Flow().RestartLevel();
    Flow().CompleteLevel();
    // No time has passed since the win, so the progress is kept even if the game is closed on the
    // win screen.
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 1);
    EXPECT_THAT(Preferences::GetString("lvl_0"),
                testing::HasSubstr(R"("Passed", "CountLaunch": 0, "SolutionLaunched": "False")"));
    RunSeconds(1.9);
    EXPECT_THAT(TakeEvents(), ElementsAre("over", "complete"));
    RunSeconds(0.8);
    EXPECT_THAT(TakeEvents(), ElementsAre("ready 1"));
}

TEST_F(LevelFlowTest, AWinScreenWhoseWaitWasCancelledStaysUntilNext) {
    gameConfig = R"("AutoNextDelay": 2)";
    Start();
    Flow().CompleteLevel();
    DebriefingController& screen = *UIManager::Get<DebriefingController>();
    screen.CancelWaitForNextLevel();
    // Longer than the delay of 2, so a wait that was still running would have moved on by now.
    RunSeconds(3);
    EXPECT_TRUE(screen.Active);
    EXPECT_THAT(TakeEvents(), ElementsAre("complete"));
    screen.OnContinueButtonClick();
    WaitForLevel();
    EXPECT_THAT(TakeEvents(), ElementsAre("ready 1"));
}

TEST_F(LevelFlowTest, TheConfigurationDecidesWhichWinsGetAScreen) {
    // Each list holds the wins, out of six, that show the screen. ShowCrossPromo gives the first
    // win and CrossInterval the step: 2 and 3 give wins 2 and 5, while a step of 0 gives win 2
    // alone. In the last case 4 comes from the promo, whose next turn would be 13.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"("ShowCrossPromo": 0)", {1, 2, 3, 4, 5, 6}},
        {R"("DebriefingEnabled": false, "ShowCrossPromo": 0, "AdsFirstLevelNumber": 3)", {}},
        {R"("DebriefingEnabled": false, "ShowCrossPromo": 2, "CrossInterval": 3)", {2, 5}},
        {R"("DebriefingEnabled": false, "ShowCrossPromo": 2, "CrossInterval": 0)", {2}},
        {R"("TimerEnabled": true, "ShowCrossPromo": 4, "CrossInterval": 9)", {3, 4, 6}},
    };
    for (const auto& [config, expected] : cases) {
        // A process of its own keeps static state, such as CurrentLevelNumber, from passing
        // between cases. The data folder is on disk and outlives the process, so it is removed
        // after each case.
        InNewProcess([&] {
            gameConfig = config;
            Start();
            std::vector<int> shownAfter;
            for (int number = 1; number <= 6; ++number) {
                if (Win()) shownAfter.push_back(number);
            }
            EXPECT_EQ(shownAfter, expected) << config;
            EXPECT_EQ(FairPathsLevelController::CurrentLevelNumber, 7);
        });
        std::filesystem::remove_all(folder.Path() / "data");
    }
}

TEST_F(LevelFlowTest, TheLevelListLoopsAndPassesOverNamesThatAreNoLevels) {
    Start();
    GameConfig().Levels = {"TestLevel", "Gone", "L_1a"};
    // Past the end, the list repeats from LoopLevel, counted from 1. With 2, index 3 gives
    // position 1, index 4 gives 2 and index 5 gives 1 again. Values outside the list, here 0 and
    // 4, repeat all of it. Only positions are worked out here, so "Gone" at position 1 still
    // counts.
    const std::pair<int, std::vector<int>> positionsByLoopLevel[] = {
        {2, {2, 1, 2, 1}}, {3, {2, 2, 2, 2}}, {4, {2, 0, 1, 2}}, {0, {2, 0, 1, 2}}};
    for (const auto& [loopLevel, expected] : positionsByLoopLevel) {
        GameConfig().LoopLevel = loopLevel;
        std::vector<int> positions;
        for (int index = 2; index <= 5; ++index)
            positions.push_back(LevelManager::ConvertDisplayLevelIndexToReal(index));
        EXPECT_EQ(positions, expected) << "LoopLevel " << loopLevel;
    }

    Tap("SkipButton");
    WaitForLevel();
    // The skip leads from index 0 to "Gone", which is no level, so the game moves on to index 2
    // and the level number becomes 3.
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, "L_1a");
    EXPECT_EQ(FairPathsLevelController::CurrentLevelNumber, 3);
}

// A damaged save can hold the top of the range; the level number and the counts must stay there, not overflow.
TEST_F(LevelFlowTest, TheTopLevelIndexAndCountsStayAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    gameConfig = R"("FirstLevelNumber": 0)";
    // The save can be changed only once the engine runs, and must be changed before Start loads a
    // level from it.
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = save.failCount = save.resetCount = kTop; });
    Start();
    UIManager::Get<FailController>()->Show();
    WaitForLevel();
    Tap("RestartButton");
    WaitForLevel();
    Tap("SkipButton");
    WaitForLevel();
    EXPECT_TRUE(Win());
    const std::string ready = fmt::format("ready {}", kTop);
    // In turn: the reload after the fail screen, the restart with its three events, the skip, then
    // the win and the level after it. The next index is kTop each time.
    EXPECT_THAT(TakeEvents(), ElementsAre(ready, "over", "deactivate", ready, ready, "complete", ready));
    const SaveBox save = SaveBoxLoader::Load();
    EXPECT_EQ(std::tie(save.displayLevelIndex, save.failCount, save.resetCount), std::tie(kTop, kTop, kTop));
    EXPECT_EQ(FairPathsLevelController::CurrentLevelNumber, kTop);
    for (const char* event : {"level_start", "level_fail", "level_complete"}) {
        EXPECT_THAT(Column(Events("firebase", event), "level_number"), testing::Each(std::to_string(kTop))) << event;
    }
    EXPECT_EQ(Events("firebase", "level_complete").size(), 2);
}

TEST_F(LevelFlowTest, TheTestModeGoesStraightOnOrRepeatsTheScene) {
    // The scene needs an asset of its own, since names without a level are passed over.
    WriteAsset("levels/Other.yaml", "Level: {template: templates/level/Level.yaml}");
    Start();
    GameConfig().Levels = {"TestLevel", "Other", "TestLevel"};
    const auto winInTestMode = [](bool repeatLevel) {
        GameConfig().AutoTest = 1;
        GameConfig().RepeatLevel = repeatLevel;
        Flow().CompleteLevel();
        GameConfig().AutoTest = 0;
        RunSeconds(1.5);
        return GameManager::Get<LevelManager>()->CurrentScene;
    };
    EXPECT_EQ(winInTestMode(false), "Other");
    // The index still moves on to 2, as "ready 2" shows, but the scene stays "Other" although the
    // list has "TestLevel" there.
    EXPECT_EQ(winInTestMode(true), "Other");
    EXPECT_THAT(TakeEvents(), ElementsAre("complete", "ready 1", "complete", "ready 2"));
}

}  // namespace

}  // namespace gobble::game
