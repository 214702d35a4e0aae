/*
 * Checks small helpers on the bare engine, without starting the game: delayed callbacks, random
 * draws, level records, scene changes and reminders. The records live in Preferences, so a test
 * can plant damaged text there and see what the loader makes of it.
 */
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "game/level/LevelData.h"
#include "game/level/LevelLoader.h"
#include "game/shell/Delay.h"
#include "game/shell/NonrecurringRandom.h"
#include "game/shell/NotificationController.h"
#include "game/shell/SaveBox.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;
using ShellHelpersTest = EngineTest;

TEST_F(ShellHelpersTest, DelayFramesCountsPhysicsSteps) {
    Component& owner = *SceneObject::Create("Owner")->AddComponent<Component>();
    std::vector<int> stepsPassed;
    for (const int count : {0, 1, 3}) {
        // Turns the time of the call into a number of physics steps; rounding absorbs the float
        // error. A count of 0 runs at step 0.
        Delay::Frames(owner, count, [&] { stepsPassed.push_back(RoundToInt(Time::Now() / Time::kPhysicsStep)); });
    }
    RunSeconds(0.2);
    EXPECT_THAT(stepsPassed, ElementsAre(0, 1, 3));
}

TEST_F(ShellHelpersTest, NonrecurringRandomUsesUpItsRangeAndNeverRepeats) {
    // Both ends belong to the range, so there are four numbers to draw.
    NonrecurringRandom random(0, 3);
    std::vector<int> draws(200);
    std::ranges::generate(draws, [&] { return random.GetRandomNumber(); });
    EXPECT_THAT(std::vector(draws.begin(), draws.begin() + 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    // Looks for equal neighbours over all 200 draws, which includes the seam between rounds: the
    // fifth draw must differ from the fourth.
    EXPECT_EQ(std::ranges::adjacent_find(draws), draws.end());
}

TEST_F(ShellHelpersTest, LevelRecordsKeepTheIndexOfTheirKeyAndSurviveDamage) {
    // The stored index contradicts the key. The key has to win, or saving would write to lvl_2 and
    // leave lvl_7 as it was.
    Preferences::SetString("lvl_7", R"({"LevelIndex":2, "LevelMode":"Passed"})");
    // Cut off in mid-value, so it cannot be parsed. It must read as a closed level with one
    // warning that names the key.
    Preferences::SetString("lvl_0", R"({"LevelMode":"Pass)");
    LevelData& seventh = LevelDataLoader::LoadLevelByIndex(7);
    // A passed level does not go back to launched, so the saved mode is still Passed.
    seventh.SetMode(LevelModeId::Launched);
    LevelDataLoader::SaveLevel(seventh);
    EXPECT_THAT(Preferences::GetString("lvl_7"), testing::ContainsRegex(R"("LevelIndex": 7.*"LevelMode": "Passed")"));
    EXPECT_FALSE(Preferences::Has("lvl_2"));
    EXPECT_EQ(LevelDataLoader::LoadLevelByIndex(0).LevelMode, LevelModeId::Close);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(testing::HasSubstr("lvl_0")));
}

TEST_F(ShellHelpersTest, OverlappingLevelChangesLeaveOneLevelAndCallBackOnce) {
    for (const std::string name : {"A", "B", "C", "D"}) WriteAsset("levels/" + name + ".yaml", name + ":");
    LevelLoader& loader = *SceneObject::Create("Loader")->AddComponent<LevelLoader>();
    std::vector<std::string> finished;
    loader.LoadScene("A");
    for (const std::string name : {"B", "C", "D"}) {
        // Four frames are too few for a change to finish, so each request arrives while the one
        // before is under way.
        RunFrames(4);
        // The callbacks for B and C are dropped with their requests; only the last one runs, and
        // by then CurrentScene is D.
        loader.UnloadCurrentAndLoad(name).OnFinishLoading([&] { finished.push_back(loader.CurrentScene); });
    }
    RunSeconds(2);
    EXPECT_THAT(finished, ElementsAre("D"));
    EXPECT_THAT(loader.scenesHistory, ElementsAre("A", "D"));
    EXPECT_FALSE(Scenes::Loaded("A"));
}

TEST_F(ShellHelpersTest, RemindersArePendingOnlyWhileThePlayerIsAway) {
    SceneObject::Create("Reminders")->AddComponent<NotificationController>();
    // The number of reminders depends on the session: two after the second, one after the third.
    for (const auto& [session, expected] : {std::pair{2, 2u}, std::pair{3, 1u}}) {
        SaveBoxLoader::Write({.sessionsCount = session});
        // Losing the focus schedules the reminders, and getting it back cancels them all.
        Engine::SetFocus(false);
        EXPECT_EQ(Notifications::Pending().size(), expected);
        Engine::SetFocus(true);
        EXPECT_TRUE(Notifications::Pending().empty());
    }
}

}  // namespace
}  // namespace gobble::game
