/*
 * Runs the game with lives switched on and checks how they are lost, refilled by a video, restored
 * by the clock and stored. A test either starts from a fresh save and fails levels, or writes the
 * lives into the save before the launch so that the controller starts from them. The controller's
 * figures, the popup and the save are then compared. The helpers wait until the level is in play
 * or the popup asks for lives, so checks made after them see a settled game.
 */
#include "engine/core/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiImage.h"
#include "game/GameTest.h"
#include "game/meta/RewardedAds.h"
#include "game/meta/lives/LivesController.h"
#include "game/shell/GameManager.h"

namespace gobble::game {
namespace {

/// Fails empty levels with lives on, each life coming back after 15 minutes.
class LivesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Has no comma at its end: later additions to gameConfig bring their own in front.
        gameConfig = R"("LivesEnabled": true, "LifeRestoreDuration": 15)";
    }

    static LivesController& Lives() { return *GameManager::Get<LivesController>(); }

    /// Fails the level through the level flow, as a character's death does, and waits for it to be played again, or
    /// to ask for lives.
    static void Fail() {
        Flow().FailLevel();
        WaitForLevelOrNoLives();
    }

    static void WaitForLevelOrNoLives() {
        // Lets the game move on first, so that the poll below does not settle for the level that
        // is just being left.
        RunSeconds(2);
        const auto isReady = [] { return IsVisible("NoLives/View") || Player::IsLevelInPlay(); };
        // An ASSERT would only return from this helper and let the test run on; the exception ends
        // the test itself.
        if (!Player::WaitUntil(isReady)) throw Error("Neither the level nor the lives' popup came");
        RunSeconds(1);
    }

    /// Launches on lives stored as given.
    void StartWithStoredLives(int livesLeft, bool isRestoring, std::string startTime) {
        // The order matters: the engine has to run before the save can be written, and the save
        // has to be written before the launch reads it.
        StartEngine();
        SaveBoxLoader::Update([&](SaveBox& save) {
            save.LivesLeft = livesLeft;
            save.IsLivesRestoring = isRestoring;
            save.LifeRestoreStartTime = std::move(startTime);
        });
        LaunchEmptyLevel();
    }

    void LaunchEmptyLevel() {
        WriteAsset("levels/TestLevel.yaml", "Level: {template: templates/level/Level.yaml}");
        // Appended on each call, so a second call in the same process would add a second list of
        // levels.
        gameConfig += R"(, "Levels": ["TestLevel"])";
        Launch();
        WaitForLevelOrNoLives();
    }
};

TEST_F(LivesTest, FiveFailuresLeaveNoLivesAndAVideoBringsThemAllBack) {
    StartEmptyLevel();
    RunSeconds(1);
    EXPECT_EQ(Lives().LivesLeft, 5);
    for (int i = 0; i < 4; ++i) Fail();
    // 5 - 4 = 1 life is left, and -1 stands for no countdown: it starts when the last life goes,
    // not with the first one lost.
    EXPECT_EQ(std::pair(Lives().LivesLeft, Lives().GetRestoreTimeLeft()), std::pair(1, -1));

    Fail();
    const SaveBox save = SaveBoxLoader::Load();
    EXPECT_EQ(std::pair(save.LivesLeft, save.IsLivesRestoring), std::pair(0, true));
    ASSERT_TRUE(IsVisible("NoLives/View"));
    EXPECT_FALSE(IsVisible("NoLives/View/Panel/CloseButton"));
    EXPECT_EQ(State(), LevelState::Pause);
    // 15 minutes are 900 s; the tolerance covers the seconds that Fail has waited since the
    // countdown began.
    EXPECT_NEAR(Lives().GetRestoreTimeLeft(), 15 * 60, 10);

    RewardedAds& ads = RewardedAds::Install();

    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("RefillButton");
    RunSeconds(0.6);
    // Checked part of the way through: 1.2 s later the last two lives are there as well.
    EXPECT_EQ(Lives().LivesLeft, 3) << "the lives come back a quarter of a second apart";
    RunSeconds(1.2);
    EXPECT_EQ(Lives().LivesLeft, 5);
    for (int life = 1; life <= Lives().LivesTotal; ++life) {
        const Ref<SceneObject> heart = Player::FindVisible(fmt::format("Life{}/Full", life));
        ASSERT_TRUE(heart) << life;
        EXPECT_EQ(heart->GetComponent<UiImage>()->color.a, 1) << "the heart of life " << life << " faded when lost";
    }
    EXPECT_FALSE(IsVisible("NoLives/View"));
    EXPECT_EQ(State(), LevelState::Play);
    EXPECT_EQ(ads.placements.size(), 1u);
    EXPECT_EQ(std::pair(SaveBoxLoader::Load().LivesLeft, SaveBoxLoader::Load().IsLivesRestoring), std::pair(5, false));
}

TEST_F(LivesTest, TheFailKeyShowsTheFailScreenWithoutFailingTheLevel) {
    StartEmptyLevel();
    RunSeconds(1);
    int replays = 0;
    // Counts replays asked for through the level flow, which the fail key must leave alone
    // although the level is loaded again.
    Flow().OnLevelReplay.Subscribe([&replays] { ++replays; });
    const size_t starts = Events("firebase", "level_start").size();
    Player::Press(Key::F);
    RunSeconds(0.1);
    EXPECT_TRUE(IsVisible("FailText"));
    EXPECT_EQ(State(), LevelState::Play);
    WaitForLevelOrNoLives();
    EXPECT_EQ(Events("firebase", "level_start").size(), starts + 1) << "the fail screen reloads the level";
    EXPECT_EQ(replays, 0);
    EXPECT_EQ(Lives().LivesLeft, 5);
    const SaveBox save = SaveBoxLoader::Load();
    EXPECT_EQ(save.LivesLeft, -1) << "the lives were never stored";
    EXPECT_EQ(save.failCount, 1) << "the fail screen counts each showing";
}

TEST_F(LivesTest, TheNoLivesPopupIsReportedBeforeARefillThatComesAtOnce) {
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) { save.LivesLeft = 0; });
    WriteAsset("levels/TestLevel.yaml", "Level: {template: templates/level/Level.yaml}");
    gameConfig += R"(, "Levels": ["TestLevel"])";
    // Launched without LaunchEmptyLevel, whose fixed waits would run on past the popup's arrival.
    // Here the video is offered as soon as the popup is seen.
    Launch();
    ASSERT_TRUE(Player::WaitUntil([] { return IsVisible("NoLives/View"); }));
    RewardedAds::Install();
    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("RefillButton");
    RunSeconds(3);
    EXPECT_FALSE(IsVisible("NoLives/View"));
    std::vector<std::string> reports = EventNames("firebase");
    // Only the two kinds of report under test are kept, so ElementsAre checks their order and also
    // that each came once.
    std::erase_if(reports, [](const std::string& name) {
        return !name.ends_with("_lives_show") && !name.ends_with("_with_ads");
    });
    EXPECT_THAT(reports, testing::ElementsAre("no_lives_show", "restore_lives_with_ads"));
}

TEST_F(LivesTest, ARefusedVideoLeavesThePopupAndTheCountdown) {
    StartWithStoredLives(0, false, "");
    ASSERT_TRUE(IsVisible("NoLives/View"));
    // The video can be watched but grants nothing, so neither the lives nor the countdown may
    // change.
    RewardedAds::Install().isRewarding = false;
    RunSeconds(0.1);  // the watch button shows once a video is ready
    Tap("RefillButton");
    RunSeconds(2);
    EXPECT_TRUE(IsVisible("NoLives/View"));
    EXPECT_EQ(Lives().LivesLeft, 0);
    EXPECT_NEAR(Lives().GetRestoreTimeLeft(), 15 * 60, 10);
}

TEST_F(LivesTest, FortyMinutesAwayBringBackTwoLivesAndTheThirdIsFiveMinutesOff) {
    // The first run has a process of its own and leaves only its save behind, with the countdown
    // it began; the launch below is then a true relaunch.
    InNewProcess([&] { StartWithStoredLives(0, false, ""); });
    Time::ShiftWallClock(40 * 60);
    LaunchEmptyLevel();
    // 40 minutes hold two full spans of 15, which give two lives, and 10 minutes of the third,
    // which leave 5 to go.
    EXPECT_EQ(Lives().LivesLeft, 2);
    EXPECT_NEAR(Lives().GetRestoreTimeLeft(), 5 * 60, 4);
    EXPECT_TRUE(IsVisible("Hud/View/Counters/Lives/RestoreTimer/Text"));
    const std::optional<DateTime> start = DateTime::Parse(SaveBoxLoader::Load().LifeRestoreStartTime);
    ASSERT_TRUE(start);
    EXPECT_NEAR((DateTime::Now() - *start).TotalSeconds(), 10 * 60, 4)
        << "the next countdown starts where the last one ended";
}

// Each case writes all three stored fields anew, so no countdown from the case before can leak
// into it.
TEST_F(LivesTest, StoredStatesThatWouldStrandThePlayerStillRefill) {
    struct Case {
        int livesLeft;
        bool isRestoring;
        std::string startTime;
        int livesAfterAWhile;
    };
    const Case cases[] = {
        {-1, false, "", 5},          // never set
        {0, false, "", 0},           // no countdown was stored: one starts now
        {2, true, "not a date", 5},  // every missing life is due at once, one a second
        {7, false, "", 5},           // more than there can be
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.livesLeft);
        InNewProcess([&] {
            StartWithStoredLives(each.livesLeft, each.isRestoring, each.startTime);
            // Long enough for the slowest refill here: from 2 lives, three are missing and come
            // one a second.
            RunSeconds(4);
            EXPECT_EQ(Lives().LivesLeft, each.livesAfterAWhile);
            if (each.livesAfterAWhile == 0) {
                EXPECT_NEAR(Lives().GetRestoreTimeLeft(), 15 * 60, 6);
            }
            if (each.isRestoring) {
                EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains(testing::HasSubstr("\"not a date\"")));
            }
        });
    }
}

}  // namespace
}  // namespace gobble::game
