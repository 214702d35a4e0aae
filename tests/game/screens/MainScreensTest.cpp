/*
 * Plays the game through its screens, by taps, keys and direct calls, and checks what each leaves
 * behind: the clock, the ability to erase, the save, the coins and which views are covered. Where
 * a setting must outlive the game, a first run happens in a process of its own and the test then
 * starts again from what was saved. Two long random runs at the end look for any order of input
 * after which no level can be played.
 */
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/level/FairPathsLevelController.h"
#include "game/sand/GameplayController.h"
#include "game/screens/CoinContinueScreens.h"
#include "game/screens/MouseCursorController.h"
#include "game/screens/SettingsController.h"
#include "game/screens/ViewUI.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

/// Plays empty levels, and taps on the screens around them.
class MainScreensTest : public GameTest {
protected:
    /// Draws a short stroke below the popups, and tells whether it reached the eraser.
    static bool CanErase() {
        bool isCut = false;
        // The listener writes to a local variable, so it has to be unsubscribed before this method
        // returns.
        const SubscriptionId listener = GameplayController::OnTouchBegan.Subscribe([&isCut] { isCut = true; });
        Player::Drag(std::vector<Vec2>{{0, -12}, {1, -12}});
        GameplayController::OnTouchBegan.Unsubscribe(listener);
        return isCut;
    }

    // Loads the save anew, so a test sees what was stored and not what a label shows.
    static int Coins() { return SaveBoxLoader::Load().coins; }

    /// Taps, presses and fails at random, and now and then closes what is open: a level must then be in play.
    static void TapAtRandom() {
        // Tapped in this order when a round ends. The settings can lie over the pause popup, so
        // their button comes before the one that continues the level.
        const std::vector<std::string> waysOut = {"Settings/View/Panel/CloseButton",
                                                  "CancelResetButton",
                                                  "CancelExitButton",
                                                  "ContinueButton",
                                                  "LaterButton",
                                                  "NextButton",
                                                  "PlayButton",
                                                  "CloseTestAd"};
        std::vector<std::string> buttons = {
            "PauseButton",        "SettingsButton", "OptionsButton",     "SkipButton", "RestartButton", "ResetButton",
            "ConfirmResetButton", "ExitButton",     "ConfirmExitButton", "Star5",      "RateButton",    "Sound/Switch"};
        // The ways out are among the random taps as well, so screens also close in the middle of a
        // round.
        buttons.insert(buttons.end(), waysOut.begin(), waysOut.end());
        const std::vector<Action> otherDoings = {[] { Player::Press(Key::R); }, [] { Player::Press(Key::W); },
                                                 [] { Player::Press(Key::F); }, [] { Flow().FailLevel(); }};
        const auto tapIfVisible = [](const std::string& path) {
            if (IsVisible(path)) Tap(path);
        };

        // The seed is fixed, so a failing round can be repeated. A button is drawn whether or not
        // it is visible, which keeps the sequence of draws the same whatever the screens show.
        RandomStream random(7);
        // The upper bound is exclusive, so the size itself is never used as an index.
        const auto pick = [&](const auto& items) { return items[random.Range(0, static_cast<int>(items.size()))]; };
        for (int round = 0; round < 60; ++round) {
            for (int step = 0; step < 25; ++step) {
                // About one step in eight also presses a key or fails the level, on top of its
                // tap.
                if (random.Range(0, 8) == 0) pick(otherDoings)();
                tapIfVisible(pick(buttons));
                RunFrames(random.Range(0, 12));
            }
            // Closing one screen may uncover another or start a change of level, so the ways out
            // are tried again each second, eight times over.
            for (int second = 0; second < 8; ++second) {
                std::ranges::for_each(waysOut, tapIfVisible);
                RunSeconds(1);
            }
            EXPECT_TRUE(Player::IsLevelInPlay() && CanErase()) << "round " << round;
            EXPECT_TRUE(Time::Scale() == 1 && IsVisible("RestartButton")) << "round " << round;
            // The saved index counts from 0 and the number shown to the player from 1.
            EXPECT_EQ(FairPathsLevelController::CurrentLevelNumber, SaveBoxLoader::Load().displayLevelIndex + 1);
            // Later rounds would start from the broken state and only repeat the failure.
            if (testing::Test::HasFailure()) return;
        }
    }
};

TEST_F(MainScreensTest, TheSwitchesActAtOnceAndHoldAtTheNextLaunch) {
    // A mixer stands at 0 when its switch is on and at -80 when it is off.
    const auto switches = [] {
        return std::tuple(GameManager::Get<SoundController>()->SoundMixer->Volume(),
                          GameManager::Get<MusicController>()->MusicMixer->Volume(), Haptics::IsEnabled());
    };
    InNewProcess([&] {
        StartEmptyLevel();
        Tap("SettingsButton");
        Tap("Sound/Switch");
        Tap("Vibration/Switch");
        EXPECT_EQ(switches(), std::tuple(-80, 0, false));
    });
    StartEmptyLevel();
    // This process has not seen the taps above, so the values can only come from the save.
    EXPECT_EQ(switches(), std::tuple(-80, 0, false));
    Tap("SettingsButton");
    Tap("Sound/Switch");
    Tap("Music/Switch");
    // Sound is back and music is off, while vibration, not touched in this run, keeps its saved
    // state.
    EXPECT_EQ(switches(), std::tuple(0, -80, false));
}

TEST_F(MainScreensTest, NothingRunsOrErasesUnderThePausePopupOrTheSettings) {
    StartEmptyLevel();
    Tap("SettingsButton");
    EXPECT_EQ(std::pair(Time::Scale(), CanErase()), std::pair(0.0f, false));
    Tap("Settings/View/Panel/CloseButton");
    EXPECT_EQ(std::pair(Time::Scale(), CanErase()), std::pair(1.0f, true));

    Tap("PauseButton");
    Tap("OptionsButton");
    Tap("Settings/View/Panel/CloseButton");
    // The settings were opened over the pause popup, so closing them must not start the clock
    // again. Only closing the popup itself does.
    EXPECT_EQ(std::pair(Time::Scale(), CanErase()), std::pair(0.0f, false));
    Tap("ContinueButton");
    EXPECT_EQ(std::pair(Time::Scale(), CanErase()), std::pair(1.0f, true));
}

TEST_F(MainScreensTest, WhatOpensOverThePausePopupHidesItAndTheWinScreenHidesTheLevelsCaption) {
    StartEmptyLevel();
    const ViewUI& caption = Get<ViewUI>("UI/Lobby/View");
    const ViewUI& pause = Get<ViewUI>("UI/Pause/View");
    Tap("PauseButton");
    EXPECT_TRUE(caption.IsCovered());
    // Each popup is opened and closed in turn over the same pause popup, which must be uncovered
    // again before the next opener can be tapped.
    for (const auto& [opener, back] : {std::pair("ResetButton", "CancelResetButton"),
                                       {"ExitButton", "CancelExitButton"},
                                       {"OptionsButton", "Settings/View/Panel/CloseButton"}}) {
        Tap(opener);
        EXPECT_TRUE(pause.IsCovered()) << opener;
        Tap(back);
        EXPECT_FALSE(pause.IsCovered()) << back;
    }
    Tap("ContinueButton");
    EXPECT_FALSE(caption.IsCovered());

    Player::Press(Key::W);
    WaitUntilVisible("NextButton");
    EXPECT_TRUE(caption.IsCovered());
    // The empty level has no ball couples, so the globe stands in the win screen. The test after
    // this one expects the reverse.
    EXPECT_EQ(std::pair(Object("UI/Win/View/Globe").IsActive(), Object("UI/Win/View/Couple").IsActive()),
              std::pair(true, false));
}

TEST_F(MainScreensTest, ALevelOfBallsIsCheeredByItsCouple) {
    StartLevel("L_6");
    Player::Press(Key::W);
    WaitUntilVisible("NextButton");
    EXPECT_EQ(std::pair(Object("UI/Win/View/Globe").IsActive(), Object("UI/Win/View/Couple").IsActive()),
              std::pair(false, true));
}

/// A level, and whether it is played with ball couples.
class FailFigureTest : public MainScreensTest, public testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(FailFigureTest, TheFailScreenMournsWithTheCoupleOnALevelOfBallsAndWithTheRedCellOnAnyOther) {
    const auto [level, isCouples] = GetParam();
    StartLevel(level);
    Player::Press(Key::F);
    WaitUntilVisible("FailText");
    EXPECT_EQ(
        std::pair(Object("UI/Fail/View/Message/Globe").IsActive(), Object("UI/Fail/View/Message/Couple").IsActive()),
        std::pair(!isCouples, isCouples));
}

// Each case is named after its level, so the level names must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Levels, FailFigureTest,
                         testing::Values(std::pair<std::string, bool>("L_1a", false),
                                         std::pair<std::string, bool>("L_6", true)),
                         [](const auto& info) { return info.param.first; });

TEST_F(MainScreensTest, TheDebugPanelNeedsTheExactCode) {
    StartEmptyLevel();
    Tap("SettingsButton");
    // This entry ends in the right code but has one digit too many in front, so comparing only the
    // last digits would wrongly accept it.
    TypeDebugKeys("140957");
    EXPECT_FALSE(IsVisible("DebugWinButton"));
    Tap("Settings/View/Panel/CloseButton");

    Tap("PauseButton");
    Tap("OptionsButton");
    // Typed after the settings were closed and opened again, so the digits of the failed attempt
    // must no longer count.
    TypeDebugKeys("40957");
    Tap("DebugWinButton");
    EXPECT_EQ(State(), LevelState::Complete);
    WaitForLevel();
}

TEST_F(MainScreensTest, ErasingTheSaveLeavesNothingOfTheGameBehind) {
    InNewProcess([&] {
        StartEmptyLevel();
        UIManager::Get<SettingsController>()->OnClear();
        EXPECT_TRUE(Engine::IsQuitting());
    });
    // Looks from another process after the first has quit, so anything written back on the way out
    // would be found too.
    StartEngine();
    EXPECT_FALSE(Preferences::Has("sessionsCount") || Preferences::Has("lvl_0"));
}

TEST_F(MainScreensTest, OnlyAGoodRatingAsksTheStoreForAReview) {
    gameConfig = R"("RateLevelNumber": 1, "FirstLevelNumber": 1)";
    for (const int stars : {3, 4}) {
        InNewProcess([&] {
            StartEmptyLevel();
            Player::Press(Key::W);
            // No star is chosen yet, so this tap must not send a rating. It makes the hint grow
            // instead, and that has to work although the popup has stopped the game's clock.
            Tap("RateButton");
            RunSeconds(0.4);
            EXPECT_GT(Object("RateHint").GetTransform().LocalScale().x, 1);
            EXPECT_FALSE(IsVisible("LaterButton"));
            EXPECT_EQ(Time::Scale(), 0);

            Tap(fmt::format("Star{}", stars));
            // Choosing a star puts the hint back to its normal size, and the same button then
            // closes the popup.
            EXPECT_EQ(Object("RateHint").GetTransform().LocalScale().x, 1);
            Tap("RateButton");
            WaitForLevel();
            // Three stars must not reach the store and four must, which puts the limit between
            // them.
            EXPECT_EQ(Calls("review").empty(), stars == 3);
        });
    }
}

TEST_F(MainScreensTest, AContinueIsPaidOnceAndOnlyWithEnoughCoins) {
    // One coin short of three continues at 100 each: 299 pays for two and leaves 99.
    gameConfig = R"("StartCoins": 299)";
    StartEmptyLevel();
    // The reference turns false once the level's controller is destroyed, which tells a level that
    // goes on from one that is loaded anew.
    const Ref<FairPathsLevelController> session = LevelControlManager::Get<FairPathsLevelController>();
    UIManager::Get<TimeOverController>()->Show();
    Tap("PayButton");
    // The second tap comes before the level is back and must not be charged, so 199 coins remain
    // and not 99.
    Tap("PayButton");
    WaitForLevel();
    EXPECT_EQ(Coins(), 199);
    EXPECT_TRUE(session);

    UIManager::Get<FailContinueController>()->Show();
    Tap("PayButton");
    WaitForLevel();
    EXPECT_FALSE(session);

    UIManager::Get<FailContinueController>()->Show();
    Tap("PayButton");
    EXPECT_EQ(Coins(), 99);
    // With 99 coins nothing is taken, and the offer of more coins opens instead.
    EXPECT_TRUE(Object("AddCoins/View").IsActive());
}

TEST_F(MainScreensTest, TheCursorTrailsTheMouse) {
    StartEmptyLevel();
    MouseCursorController& cursor = *UIManager::Get<MouseCursorController>();
    cursor.Show();
    cursor.SpeedMovement = 6;
    RunFrames(1);
    cursor.Cursor->SetPosition({100, 100, 0});
    InputQueue::MouseMove({300, 100});
    RunFrames(1);
    // The cursor covers a share of the distance in each frame: 200 * 6 / 60 = 20 at 60 frames a
    // second, from 100 to 120.
    EXPECT_NEAR(cursor.Cursor->Position().x, 120, 0.01);

    Tap("PauseButton");  // the popup stops the game's clock
    cursor.Cursor->SetPosition({100, 100, 0});
    InputQueue::MouseMove({300, 100});
    RunFrames(1);
    EXPECT_NEAR(cursor.Cursor->Position().x, 120, 0.01) << "it also trails the mouse over a paused level";
}

TEST_F(MainScreensTest, EveryLabelIsAuthoredWithWordsOfItsOwn) {
    // What the text styles say is only there to be replaced; a screen that does not still shows it.
    Launch();
    std::set<std::string> placeholders;
    for (const std::string& file : Assets::List("templates/ui")) {
        const DataNode style = Assets::ReadData(file);
        const DataNode* text = style.Find("Text");
        // A style without a text of its own has no placeholder to look for and is passed over.
        if (const DataNode* words = text ? text->Find("text") : nullptr) placeholders.insert(words->AsText());
    }
    // Without this check an empty list of styles would let the test pass without comparing
    // anything.
    ASSERT_TRUE(placeholders.contains("Body"));
    std::vector<std::string> unwritten;
    // Inactive objects are included because most screens are hidden at launch.
    for (const Ref<Text>& label : Scenes::FindAll<Text>(Search::IncludeInactive)) {
        if (placeholders.contains(label->text)) unwritten.push_back(label->GetObject().Path() + ": " + label->text);
    }
    EXPECT_THAT(unwritten, testing::IsEmpty());
}

TEST_F(MainScreensTest, NoOrderOfTapsKeysAndOutcomesLeavesTheGameStuck) {
    // The low numbers bring the rating popup and the automatic step to the next level into the
    // random run.
    gameConfig = R"("RateLevelNumber": 4, "AutoNextDelay": 1)";
    StartEmptyLevel();
    TapAtRandom();
}

// The same draws as in the test before, now over the game's own levels, where balls and sand can
// also end a level by themselves.
TEST_F(MainScreensTest, NoOrderOfTapsLeavesTheRealLevelsStuck) {
    gameConfig = R"("RateLevelNumber": 4, "AutoNextDelay": 1)";
    StartGame();
    TapAtRandom();
}

}  // namespace

}  // namespace gobble::game
