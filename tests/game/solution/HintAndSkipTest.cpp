/*
 * Checks the hint button, the popup that gives hints and the skip button against the saved counts,
 * the ads and the configuration. StartWithHints prepares the configuration and the save before the
 * level opens. The tests then click and compare the button's mode, the parts it shows and the
 * counts in the save. A click on the hint only requests the solution; the replay starts later, so
 * tests wait for its player.
 */
#include "engine/ui/Text.h"
#include "game/level/LevelData.h"
#include "game/meta/tabs/SwitchButton.h"
#include "game/solution/HintPopupController.h"
#include "game/solution/HintSystem.h"
#include "game/solution/SkipSystem.h"
#include "game/solution/SolutionLevel.h"

namespace gobble::game {
namespace {

using Mode = HintSystem::ButtonMode;

class HintAndSkipTest : public SolutionLevelTest {
protected:
    // Appends to gameConfig, so a test may set other values first. The comma is added only if
    // something is there: "HintWithoutAd": 1 becomes "HintWithoutAd": 1, "DefaultHintCount": 0.
    void StartWithHints(int freeHints, bool isBought = false) {
        gameConfig += fmt::format(R"({}"DefaultHintCount": {})", gameConfig.empty() ? "" : ", ", freeHints);
        StartEngine();
        // The record of the first level is written after the engine is up and before the level
        // opens, so the hint button finds the solution already bought.
        if (isBought) {
            LevelData& level = LevelDataLoader::LoadLevelByIndex(0);
            level.SolutionLaunched = true;
            LevelDataLoader::SaveLevel(level);
        }
        LaunchLevel(Level());
        WaitForLevel();
    }

    // The search includes inactive objects, because the hint system is switched off on a level
    // without a solution and is still asked for its state there.
    static HintSystem& Hint() { return *Scenes::Find<HintSystem>(Search::IncludeInactive); }
    static bool IsOn(const SwitchButton& button) { return button.GetSwitchButtonMode() == SwitchButtonModeId::On; }
    static void ClickHint() {
        // Calls the handler directly, so the click arrives even when the button is locked and
        // would not take a tap.
        Hint().OnHintButtonClick();
        RunFrames(1);
    }
};

TEST_F(HintAndSkipTest, FreeHintsShowTheirCountAndAClickSpendsOne) {
    StartWithHints(2);
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Free);
    EXPECT_EQ(Hint().TextFreeCount->text, "2");
    EXPECT_TRUE(IsVisible("HintButton/Free"));
    EXPECT_FALSE(IsVisible("HintButton/Launched"));

    Tap("HintButton");
    // The hint is paid for at the click, before the replay has begun.
    EXPECT_EQ(SaveBoxLoader::Load().freeHintCount, 1);
    EXPECT_TRUE(SolutionController::NeedShowSolution);
    // Between the click and the replay the button is disabled, so a second click cannot spend
    // another hint. It turns to Launched once the player runs.
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Disabled);
    ASSERT_TRUE(RunUntil([] { return Solution() && Solution()->Player()->Playing(); }, 30));
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Launched);
}

TEST_F(HintAndSkipTest, ALevelWithoutASolutionHasNoHintButton) {
    // An empty list of solutions stands for a level that has none.
    LaunchLevel(Level("[]"));
    WaitForLevel();
    EXPECT_FALSE(IsVisible("HintButton"));
    EXPECT_FALSE(Hint().Active());
}

TEST_F(HintAndSkipTest, WithoutFreeHintsOrAnAdTheButtonIsLockedAndFaceless) {
    // No ad unit ever gets an ad, so the button keeps waiting for one.
    SetSdkSettings(R"({"applovin": {"noFill": ["*"]}})");
    StartWithHints(0);
    RunSeconds(2);  // the ad poll has asked
    // The mode follows from having no free hints, not from an ad being there. The missing ad only
    // switches the button off.
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Ad);
    EXPECT_FALSE(Hint().AdReady());
    EXPECT_FALSE(IsOn(*Hint().SwitchButton));
    // None of the three faces may show, since each would offer something the player cannot have.
    EXPECT_FALSE(IsVisible("HintButton/Free") || IsVisible("HintButton/Ad") || IsVisible("HintButton/Launched"));

    ClickHint();
    EXPECT_FALSE(SolutionController::NeedShowSolution);
    EXPECT_EQ(State(), LevelState::Play);
}

TEST_F(HintAndSkipTest, AHintThatNeedsNoAdReplaysWithoutFreeHints) {
    gameConfig = R"("HintWithoutAd": 1)";
    StartWithHints(0);
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Ad);
    // The button is on without any ad loaded, because the configuration asks for none.
    EXPECT_TRUE(IsOn(*Hint().SwitchButton));
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([] { return Solution() && Solution()->Player()->Playing(); }, 30));
    // The count stays at 0 and does not drop to -1, while the launch of the solution is still
    // counted.
    EXPECT_EQ(SaveBoxLoader::Load().freeHintCount, 0);
    EXPECT_EQ(SaveBoxLoader::Load().solutionLainchedCount, 1);
}

TEST_F(HintAndSkipTest, ABoughtSolutionReplaysForNothing) {
    StartWithHints(2, /*isBought=*/true);
    // A bought solution goes before free hints: two are left, yet the mode is not Free, and the
    // click leaves both untouched.
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Launched);
    EXPECT_TRUE(IsVisible("HintButton/Launched"));
    ClickHint();
    ASSERT_TRUE(RunUntil([] { return Solution() && Solution()->Player()->Playing(); }, 30));
    EXPECT_EQ(SaveBoxLoader::Load().freeHintCount, 2);
}

TEST_F(HintAndSkipTest, AButtonLeftAloneStartsToPulse) {
    StartWithHints(1);
    const Transform& button = Hint().SwitchButton->GetTransform();
    // Just short of the idle time after which the pulse begins, so the scale must still be exactly
    // 1.
    RunSeconds(29);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
    float largest = 1;
    // Samples every frame, since the peak may fall on any of them. The peak has to pass 1.07 but
    // may not exceed kFlashScale, apart from a small float tolerance.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        largest = std::max(largest, button.LocalScale().x);
        EXPECT_LE(button.LocalScale().x, HintSystem::kFlashScale + 1e-4f);
    }
    EXPECT_GT(largest, 1.07f);
    // Stops the button while it pulses, which must put the scale back to 1 and not leave it at
    // some size in between.
    Hint().Disable();
    RunFrames(1);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(HintAndSkipTest, APopupRewardAddsHintsAndShowsTheButtonFree) {
    StartWithHints(0);
    LoadScene(R"(
Popup:
  HintPopupController: {ImageHint: View/Picture}
  children:
    View: {ViewUI: {}, children: {Picture: {}}}
)");
    HintPopupController& popup = Get<HintPopupController>("Popup");
    popup.Initialize();
    popup.Activate();
    EXPECT_FALSE(popup.GetIsNeedToShow());
    // With no need for the popup, Show leaves it closed.
    popup.Show();
    EXPECT_FALSE(popup.Active());
    // The reward is given even though the popup is not open. It adds 3 hints to the 0 in the save,
    // and the button turns from Ad to Free in the same level.
    popup.TakeReward();
    RunFrames(1);
    EXPECT_EQ(SaveBoxLoader::Load().freeHintCount, 3);
    EXPECT_EQ(Hint().CurButtonMode(), Mode::Free);
    EXPECT_EQ(Hint().TextFreeCount->text, "3");
}

TEST_F(HintAndSkipTest, ASkipSpendsAFreeSkipAndThenGoesWithoutAnAd) {
    StartWithHints(0);
    // SkipFree serves twice, as the content shown for a free skip and as the text that holds the
    // count.
    LoadScene(R"(
Skip:
  SkipSystem: {SwitchButtonSkip: Button, FreeContent: Button/SkipFree, AdContent: Button/SkipAd,
              TextFreeCount: Button/SkipFree}
  children:
    Button:
      SwitchButton: {EnabledContent: On, DisabledContent: Off}
      BaseButton: {}
      children: {On: {}, Off: {}, SkipFree: {Text: {}}, SkipAd: {}}
)");
    SkipSystem& skip = Get<SkipSystem>("Skip");
    int clicks = 0;
    skip.EventClicked.Subscribe([&clicks] { ++clicks; });
    skip.Show();
    EXPECT_EQ(skip.FreeCount(), 1);
    EXPECT_TRUE(Object("SkipFree").IsActive());
    EXPECT_FALSE(Object("SkipAd").IsActive());

    // Uses the only free skip, so the saved count goes from 1 to 0, and the button is disabled at
    // once.
    skip.OnSkipButtonClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SaveBoxLoader::Load().freeSkipCount, 0);
    EXPECT_FALSE(skip.Active());
    // Falls in the time after a click when the button is disabled, so the event must not be raised
    // again.
    skip.OnSkipButtonClick();
    EXPECT_EQ(clicks, 1) << "a click while it is disabled";

    // Show enables the button without waiting and, with no free skip left, picks the ad content.
    skip.Show();
    EXPECT_TRUE(Object("SkipAd").IsActive());
    EXPECT_FALSE(Object("SkipFree").IsActive());
    skip.OnSkipButtonClick();  // the configuration lets a skip go without an ad
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(skip.Active());
    // After a skip without an ad the button comes back by itself within about a second, with no
    // further call to Show.
    RunSeconds(1.1);
    EXPECT_TRUE(skip.Active());
}

}  // namespace
}  // namespace gobble::game
