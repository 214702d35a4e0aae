/*
 * Checks how hearts and energy are spent, come back with time and are topped up by a video or a
 * gift. The first test feeds numbers straight to CatchUpRefill; the fixture's tests start the
 * engine and read the outcome from what is on view and from the save. RewardedAds is installed
 * once the engine runs, because it replaces a service of the running kit, and it answers inside
 * the call, so no test has to wait for a video to play.
 */
#include <limits>

#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "game/meta/RewardedAds.h"
#include "game/meta/energy/EnergyBar.h"
#include "game/meta/energy/EnergyScreenController.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/hearts/RefillBar.h"
#include "game/screens/ResetLevelController.h"

namespace gobble::game {
namespace {

constexpr int kStep = 1200;  // seconds

TEST(RefillCatchUpTest, CreditsTheStepsThatPassedAndTimesTheNext) {
    struct Case {
        // The count is what the save holds, and the pull is how many steps since the stored moment
        // are already in it.
        int count, pull;
        double passed;
        int gain;
        float remaining;  // seconds; below 0 it is only checked to be so
        int pullAfter;
    };
    // Take the row {4, 1, 1500}: one heart is missing and one step is already credited, so the
    // span is two steps or 2400 seconds; 1500 have passed, 900 remain, and the step that passed
    // gains nothing more. The clock set back works alike: (3 + 2) * 1200 + 5000 = 11000, which
    // folds by nine steps to 200.
    const Case cases[] = {
        // The first launch: six hearts and the earliest moment fill up to the cap.
        {6, 0, 6.4e10, 5, -1, 5},
        {3, 0, 100, 0, 1100, 0},   // 2300 folded once
        {3, 0, 1300, 1, 1100, 1},  // one step passed
        {4, 1, 1500, 0, 900, 1},   // that step is already credited
        {3, 0, 0, 0, 0, 0},        // exactly twice the step folds to nothing
        {4, 0, 0, 0, 1200, 0},     // exactly one step is kept
        // A clock set back takes nothing away, and the credited steps stay credited.
        {2, 2, -5000, 0, 200, 2},
        // A damaged count at the top of its range owes nothing, and nothing overflows on the way.
        {std::numeric_limits<int>::max(), 0, 100, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.pull << " " << c.passed);
        const RefillCatchUp catchUp = CatchUpRefill(c.count, c.pull, c.passed, kStep, 5);
        EXPECT_EQ(catchUp.gain, c.gain);
        if (c.remaining < 0) {
            EXPECT_LT(catchUp.remaining, 0);
        } else {
            EXPECT_FLOAT_EQ(catchUp.remaining, c.remaining);
        }
        EXPECT_EQ(catchUp.pull, c.pullAfter);
    }
}

/// Hearts and energy, in the popups that spend and offer them.
class RefillTest : public GameTest {
protected:
    // Spends one heart through the pause and reset popups and returns once the level is back. It
    // needs a heart left: with none, the confirmation opens the video offer instead, so a test
    // taps through that case itself.
    static void ResetLevel() {
        Tap("PauseButton");
        Tap("ResetButton");
        Tap("ConfirmResetButton");
        RunSeconds(2);
        WaitForLevel();
    }
    // Returns a copy, so it is called again for each check, and a test that wants to change the
    // save goes through SaveBoxLoader::Update.
    static SaveBox Save() { return SaveBoxLoader::Load(); }
};

TEST_F(RefillTest, ResettingCostsAHeartAndWithNoneLeftOffersAVideo) {
    StartEmptyLevel();
    for (int hearts = 4; hearts >= 0; --hearts) {
        ResetLevel();
        EXPECT_EQ(Save().hearts, hearts);
    }
    EXPECT_EQ(Save().resetCount, 0) << "this reload is not the level flow's restart";

    Tap("PauseButton");
    Tap("ResetButton");
    Tap("ConfirmResetButton");
    ASSERT_TRUE(IsVisible("AddHeart/View"));
    EXPECT_TRUE(IsVisible("ResetLevel/View"));
    RewardedAds::Install();
    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("AddHeart/View/Panel/Content/WatchButton");
    EXPECT_EQ(Save().hearts, 5) << "with nobody to take it, the reward goes to the bar";
    EXPECT_FALSE(IsVisible("AddHeart/View"));
    EXPECT_TRUE(IsVisible("ResetLevel/View/Panel/Content/HeartBar/Max"));
}

TEST_F(RefillTest, TheReplayPopupTakesItsHeartOnOpeningAndAVideoReplays) {
    StartEmptyLevel();
    // Leaves one heart of five, which the replay popup then takes as it opens; the tap on its
    // button therefore finds none.
    for (int i = 0; i < 4; ++i) ResetLevel();
    OpenDebugPanel();
    Tap("DebugReplayButton");
    EXPECT_FALSE(IsVisible("Settings/View"));
    EXPECT_EQ(Save().hearts, 0);
    Tap("ReplayButton");
    ASSERT_TRUE(IsVisible("AddHeart/View"));
    RewardedAds::Install();
    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("AddHeart/View/Panel/Content/WatchButton");
    EXPECT_EQ(Save().hearts, 5);
    RunSeconds(2);
    WaitForLevel();
    EXPECT_FALSE(IsVisible("Replay/View"));
}

TEST_F(RefillTest, HeartsAndEnergyComeBackWhileTheGameIsClosed) {
    InNewProcess([&] {
        StartEmptyLevel();
        OpenDebugPanel();
        Tap("DebugEnergyButton");
        EXPECT_EQ(Save().energy, 12) << "the first launch's energy fills up to the free maximum";
        // Takes 12 down to 9, so that there is something to come back while the game is closed.
        UIManager::Get<EnergyScreenController>()->EnergyBar->AddEnergy(-3, "test", true);
        Tap("Energy/View/Panel/CloseButton");
        // Two resets turn 5 hearts into 3. The clock shift after this block, 2410 seconds, covers
        // the two missing steps of 1200 with ten seconds to spare.
        ResetLevel();
        ResetLevel();
        EXPECT_EQ(Save().hearts, 3);
    });
    // Two hearts' steps, with the energy back at its free maximum long before.
    Time::ShiftWallClock(2 * 1200 + 10);
    StartEmptyLevel();
    Tap("PauseButton");
    Tap("ResetButton");
    EXPECT_EQ(Save().hearts, 5);
    EXPECT_TRUE(IsVisible("ResetLevel/View/Panel/Content/HeartBar/Max"));
    Tap("CancelResetButton");
    Tap("ContinueButton");
    OpenDebugPanel();
    Tap("DebugEnergyButton");
    EXPECT_EQ(Save().energy, 12);
    EXPECT_FALSE(IsVisible("Energy/View/Panel/Content/EnergyBar/Timer"));
}

TEST_F(RefillTest, AnUnreadableMomentOfTheLastRefillFillsTheHeartsAndIsLogged) {
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) {
        save.sessionsCount = 1;
        // Below the cap, so the full bar seen later is a refill and not the starting state.
        save.hearts = 2;
        save.lastHeartLaunchDate = "yesterday";
    });
    StartEmptyLevel();
    Tap("PauseButton");
    Tap("ResetButton");
    EXPECT_TRUE(IsVisible("ResetLevel/View/Panel/Content/HeartBar/Max"));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains(testing::HasSubstr("\"yesterday\" is not a moment")));
}

TEST_F(RefillTest, TheEnergyGiftCountsUpAndGoesPastTheFreeMaximum) {
    StartEmptyLevel();
    OpenDebugPanel();
    Tap("DebugRewardEnergyButton");
    ASSERT_TRUE(IsVisible("RewardEnergy/View"));
    EXPECT_EQ(Shown("RewardEnergy/View/Panel/Content/Bar/Count"), "7");
    Tap("ClaimButton");
    // The times add up from the claim: the count is seen moving at 0.25 seconds, the animation at
    // 0.75, and the popup is gone by 2.75. The save ends at 12 + 5 = 17.
    RunSeconds(0.25);
    EXPECT_EQ(Shown("RewardEnergy/View/Panel/Content/Bar/Count"), "10");
    RunSeconds(0.5);
    EXPECT_EQ(Player::FindVisible("RewardEnergy/View/Panel/Content/Bar")->GetComponent<Animator>()->StateName(),
              "RewardAnimation");
    RunSeconds(2);
    EXPECT_FALSE(IsVisible("RewardEnergy/View"));
    EXPECT_EQ(Save().energy, 17);
    EXPECT_FALSE(IsVisible("Energy/View/Panel/Content/EnergyBar/Timer")) << "no countdown above the free maximum";
}

TEST_F(RefillTest, AClaimedEnergyGiftIsCreditedEvenIfItsPopupIsClosedOnTheWay) {
    StartEmptyLevel();
    OpenDebugPanel();
    Tap("DebugRewardEnergyButton");
    Tap("ClaimButton");
    RunSeconds(0.7);  // counted, and waiting to slide away
    // Closes the popup before it has gone away by itself. The three seconds that follow leave room
    // for a late second credit, so 17 also shows that the gift of five arrives just once.
    UIManager::HideAll();
    RunSeconds(3);
    EXPECT_EQ(Save().energy, 17);
}

TEST_F(RefillTest, AVideoForEnergyMayCarryItPastTheFreeMaximum) {
    StartEmptyLevel();
    OpenDebugPanel();
    Tap("DebugAddEnergyButton");
    ASSERT_TRUE(IsVisible("AddEnergy/View"));
    EXPECT_EQ(Shown("AddEnergy/View/Panel/Ribbon/Title"), "TOP UP ENERGY!");
    RewardedAds::Install();
    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("AddEnergy/View/Panel/Content/WatchButton");
    EXPECT_EQ(Save().energy, 12 + 8);
    EXPECT_EQ(Player::FindVisible("Energy/View/Panel/Content/EnergyBar")->GetComponent<Animator>()->StateName(),
              "AddEnergy");
    EXPECT_FALSE(IsVisible("AddEnergy/View")) << "the energy bar that opened it closes it";
    EXPECT_TRUE(IsVisible("Energy/View"));
}

TEST_F(RefillTest, AnEnergyBarShowsAndHidesOnlyThePartItNamesAndStaysHiddenThroughAReturnToTheFront) {
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) {
        save.energy = 3;
        // Three is below the maximum of 12, and with the moment set to now no step has passed, so
        // the energy stays low and the countdown has a reason to show.
        save.lastEnergyLaunchDate = DateTime::Now().ToGeneralText();
    });
    LoadScene(
        "Ui: {Canvas: {}, children: {Bar: {template: templates/screens/parts/EnergyBar.yaml, "
        "EnergyBar: {view: Count}}}}");
    EnergyBar& bar = Get<EnergyBar>("Bar");
    bar.Initialize(50, 12);
    bar.Show();
    EXPECT_TRUE(Object("Bar/Count").IsActive());
    EXPECT_TRUE(Object("Bar/Timer").IsActive()) << "below the free maximum";

    bar.Hide();
    EXPECT_TRUE(Object("Bar").IsActive()) << "only the part it names";
    EXPECT_FALSE(Object("Bar/Count").IsActive());
    EXPECT_FALSE(Object("Bar/Timer").IsActive()) << "a stopped countdown is not left on view";
    // Losing and regaining focus plays the return to the front, and the frame after it gives the
    // bar a chance to react.
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    RunFrames(1);
    EXPECT_FALSE(Object("Bar/Count").IsActive()) << "a hidden bar is not shown again";
}

TEST_F(RefillTest, TheMarkOfSpentEnergyStandsJustRightOfTheCount) {
    StartEmptyLevel();
    OpenDebugPanel();
    Tap("DebugEnergyButton");
    Tap("Energy/View/Panel/Content/SpendButton");
    // Compares parts by their place on the screen, which holds whatever their parents are. A part
    // not on view throws with its name before the empty reference can be followed.
    const auto screenRect = [](std::string_view part) {
        const Ref<SceneObject> object =
            Player::FindVisible(fmt::format("Energy/View/Panel/Content/EnergyBar/{}", part));
        if (!object) throw Error(fmt::format("{} is not shown", part));
        return RectTransform::ScreenRectOf(object->GetTransform());
    };
    const Rect mark = screenRect("Spent");
    const Rect count = screenRect("Count");
    EXPECT_GT(mark.Min().x, screenRect("Icon").Max().x) << "behind the icon";
    EXPECT_GT(mark.Center().x, count.Center().x);
    EXPECT_LT(mark.Min().x, count.Max().x) << "too far from the count to read as its mark";
    EXPECT_LT(mark.Center().x, screenRect("Timer").Center().x);
}

}  // namespace
}  // namespace gobble::game
