/*
 * Replays solutions started by a hint, by a failure and by AutoTest, and checks what moves the
 * ring, what is saved and which actions a track sets off. After a hint the ring waits for a
 * finger, while in AutoTest it moves by itself. `gameConfig` must be set before `LaunchLevel`,
 * which adds the level list to it and launches with the result. Waits that can span a reload test
 * `Solution()` before `Replay()`, because `Replay()` dereferences it.
 */
#include "engine/motion/Rotator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Time.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/screens/FailController.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/HintSystem.h"
#include "game/solution/SolutionLevel.h"
#include "game/solution/TrackIndicator.h"
#include "playtest/Solver.h"

namespace gobble::game {
namespace {

using playtest::DrawSolution;

class SolutionReplayTest : public SolutionLevelTest {
protected:
    /// Where a finger must be to touch the ring, which floats above the level's plane.
    static Vec2 RingOnPlane() {
        const Vec3 camera = Camera::Main()->GetTransform().Position();
        const Vec3 way = Replay().Ring()->Position() - camera;
        // Follows the ray from the camera through the ring down to z = 0: camera.z + t * way.z = 0
        // gives t = -camera.z / way.z. With a camera at z = -10 and a ring at z = -2, way.z is 8
        // and t is 1.25, so a ring 1 to the side of the camera is touched 1.25 to the side. The
        // ring must not be at the camera's own depth, where way.z is 0.
        return Vec2(camera + way * (-camera.z / way.z));
    }
    // Takes a point on the plane z = 0. The finger id, 3, must be the same here, in `Lift` and in
    // any `FingerMove` between them, or the move would belong to another finger.
    static void Hold(Vec2 world) { InputQueue::FingerDown(3, Camera::Main()->WorldToScreen({world, 0})); }
    static void Lift() { InputQueue::FingerUp(3, {0, 0}); }
};

TEST_F(SolutionReplayTest, AHintSpendsAFreeHintAndLeadsAFingerToTheWin) {
    LaunchLevel(Level());
    WaitForLevel();
    EXPECT_FALSE(SolutionController::NeedShowSolution);
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30));

    const SaveBox save = SaveBoxLoader::Load();
    EXPECT_EQ(save.freeHintCount, 1);
    EXPECT_EQ(save.solutionLainchedCount, 1);
    EXPECT_TRUE(LevelDataLoader::LoadLevelByIndex(0).SolutionLaunched);
    EXPECT_TRUE(IsVisible("HintButton/Launched"));

    // A finger just out of the ring's reach leaves it waiting; one just inside leads it.
    const Vec2 ring = RingOnPlane();
    Hold(ring + Vec2(1.25f, 0));
    RunFrames(5);
    EXPECT_EQ(Replay().CurrentPositionIndex(), 0);
    Lift();
    // A frame passes between the lift and the next touch, so that the same finger id is seen to
    // leave before it comes down again.
    RunFrames(1);
    Hold(ring + Vec2(1.15f, 0));
    RunFrames(2);
    EXPECT_GT(Replay().CurrentPositionIndex(), 0);
    Lift();
    RunFrames(1);

    DrawSolution(9);
    ASSERT_TRUE(RunUntil(IsWon, 20));
    // `IsWon` already holds in the Over state, so Complete is awaited separately before the flag
    // is read.
    ASSERT_TRUE(RunUntil([] { return State() == LevelState::Complete; }, 20));
    EXPECT_FALSE(SolutionController::NeedShowSolution);
}

TEST_F(SolutionReplayTest, OnlyTheFirstFingerDownLeadsTheRing) {
    LaunchLevel(Level());
    WaitForLevel();
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30));
    const Vec2 ring = RingOnPlane();
    // Finger 1 goes down a frame ahead of finger 2, which settles their order, and 5 units aside
    // is well out of the ring's reach.
    InputQueue::FingerDown(1, Camera::Main()->WorldToScreen({ring + Vec2(5, 0), 0}));
    RunFrames(1);
    InputQueue::FingerDown(2, Camera::Main()->WorldToScreen({ring, 0}));
    RunFrames(5);
    EXPECT_EQ(Replay().CurrentPositionIndex(), 0) << "the second finger is on the ring, the first is not";
    InputQueue::FingerUp(1, {0, 0});
    RunFrames(3);
    EXPECT_GT(Replay().CurrentPositionIndex(), 0) << "the finger on the ring is now the first";
}

TEST_F(SolutionReplayTest, AFailedLevelReplaysItsSolutionAndARestartEndsTheReplays) {
    LaunchLevel(Level());
    WaitForLevel();
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30));
    Flow().FailLevel();
    ASSERT_TRUE(RunUntil([] { return UIManager::Get<FailController>()->Active; }, 5));
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30)) << "no replay after the failure";
    // The count is the same as after a single hint in the first test, so the replay that follows a
    // failure costs no further one.
    EXPECT_EQ(SaveBoxLoader::Load().freeHintCount, 1);

    WaitUntilVisible("RestartButton");
    Tap("RestartButton");
    EXPECT_FALSE(SolutionController::NeedShowSolution);
    WaitForLevel();
    // Two seconds are well over the half second that the shortest start delay takes, so a replay
    // that was still wanted would have begun by now.
    RunSeconds(2);
    EXPECT_FALSE(Replay().Initialized());
}

TEST_F(SolutionReplayTest, AutoTestPlaysEveryTrackWithoutAFingerAndWins) {
    gameConfig = R"("AutoTest": 1)";
    // The first track stops at y = 2 and the second goes on from there to the lower hole at y =
    // -5, so the channel between the holes is whole only when both have been played.
    const std::string tracks = "[{positions: [[0, 5], [0, 2]]}, {startDelay: 1, positions: [[0, 2], [0, -5]]}]";
    LaunchLevel(Level(tracks));
    EXPECT_TRUE(SolutionController::NeedShowSolution);
    ASSERT_TRUE(RunUntil([] { return Replay().Playing(); }, 5));
    ASSERT_TRUE(RunUntil([] { return Replay().CurrentTrackIndex() == 1; }, 5));
    ASSERT_TRUE(RunUntil(IsWon, 30));
}

TEST_F(SolutionReplayTest, ALevelsOwnSwitchesTurnAutoTestAndRepeatOnForTheRun) {
    // The text runs on past the closing bracket of the list, so both switches become fields of the
    // controller. `gameConfig` sets neither, which means that the values read below come from the
    // level.
    LaunchLevel(Level(std::string("[") + kTrack + "], Autotest: true, LevelRepeate: true"));
    EXPECT_EQ(GameConfig().AutoTest, 1);
    EXPECT_TRUE(GameConfig().RepeatLevel);
    ASSERT_TRUE(RunUntil(IsWon, 30));
    // The first run has to be complete before the next wait, which the replay already under way
    // could otherwise satisfy.
    ASSERT_TRUE(RunUntil([] { return State() == LevelState::Complete; }, 10));
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30)) << "the level is played again";
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, "TestLevel");
}

TEST_F(SolutionReplayTest, ALevelWithoutTracksCompletesByItselfInAutoTest) {
    gameConfig = R"("AutoTest": 1)";
    LaunchLevel(Level("[]"));
    // `LaunchLevel` returns once the controller is there, so the clock starts with the
    // controller's own wait, give or take the 0.1 allowed below.
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return State() == LevelState::Complete; }, 10));
    EXPECT_NEAR(Time::Now() - start, SolutionController::kNoTrackCompleteDelay, 0.1);
}

/// A level on either eraser: the pair, or the single-touch one.
class EitherEraserTest : public SolutionReplayTest, public testing::WithParamInterface<bool> {
protected:
    static std::string LevelOnEraser() { return GetParam() ? OnSingleTouch(Level()) : Level(); }
};

TEST_P(EitherEraserTest, AHintLeadsTheFingerToTheWinAndTheFingerAloneCutsNothing) {
    LaunchLevel(LevelOnEraser());
    WaitForLevel();
    Tap("HintButton");
    ASSERT_TRUE(RunUntil([] { return Solution() && Replay().Playing(); }, 30));
    // The settings switch erasing back on as they close, but the replay still owns the sand.
    Tap("SettingsButton");
    Tap("Settings/View/Panel/CloseButton");
    // The stroke runs at x = 6, far from the solution's track at x = 0, so sand missing there
    // could only be the finger's doing. Both its start and its middle, (6, -2), are looked at,
    // since a cut might begin with the touch or with the move.
    Hold({6, 0});
    InputQueue::FingerMove(3, Camera::Main()->WorldToScreen({6, -4, 0}));
    RunFrames(3);
    Lift();
    RunFrames(1);
    EXPECT_TRUE(HasSand({6, 0}));
    EXPECT_TRUE(HasSand({6, -2}));

    DrawSolution(9);
    ASSERT_TRUE(RunUntil(IsWon, 20));
}

TEST_P(EitherEraserTest, AutoTestPlaysTheSolutionToTheWin) {
    gameConfig = R"("AutoTest": 1)";
    LaunchLevel(LevelOnEraser());
    ASSERT_TRUE(RunUntil(IsWon, 30));
    // The origin lies on the track halfway between the holes, so the missing sand shows that the
    // replay did cut its way to the win.
    EXPECT_FALSE(HasSand({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Erasers, EitherEraserTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SingleTouch" : "Pair"; });

/// A start delay, and the wait that it gives.
class TrackStartTest : public SolutionReplayTest, public testing::WithParamInterface<std::pair<float, double>> {};

TEST_P(TrackStartTest, ATrackWaitsItsDelayButNeverLessThanHalfASecond) {
    gameConfig = R"("AutoTest": 1)";
    // Doubled braces are literal ones to fmt, and the single pair takes the delay: 2 gives
    // `[{startDelay: 2, positions: ...}]`.
    LaunchLevel(Level(fmt::format("[{{startDelay: {}, positions: [[5, 5], [5, 4]]}}]", GetParam().first)));
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Replay().Playing(); }, 5));
    EXPECT_NEAR(Time::Now() - start, GetParam().second, 0.05);
}

// Delays of 0 and -1 are both raised to 0.5, while 2 is above the least and stays as it is.
INSTANTIATE_TEST_SUITE_P(Delays, TrackStartTest,
                         testing::Values(std::pair(0.0f, 0.5), std::pair(-1.0f, 0.5), std::pair(2.0f, 2.0)));

TEST_F(SolutionReplayTest, EachStepCoversTheTrackDistanceAndTheLastPointEndsTheTrackOneStepLater) {
    // The first track's points are 0.06 apart: two of them cover 0.12, short of the 0.15 of a
    // step, and three cover 0.18, so the index goes 0, 3, 6, 9. The second track's points are 0.4
    // apart, more than a step, so it advances by one point a frame.
    gameConfig = R"("AutoTest": 1, "HintTrackDistance": 0.15)";
    std::string dense;
    for (int i = 0; i < 10; ++i) dense += fmt::format("{}[{}, 8]", i == 0 ? "" : ", ", 0.06 * i);
    LaunchLevel(Level(fmt::format("[{{positions: [{}]}}, {{positions: [[-8, 8], [-7.6, 8], [-7.2, 8]]}}]", dense)));

    ASSERT_TRUE(RunUntil([] { return Replay().Playing(); }, 5));
    // The frame in which playing begins does not move the ring yet, so the steps below are counted
    // from index 0.
    EXPECT_EQ(Replay().CurrentPositionIndex(), 0);
    for (const int expected : {3, 6, 9}) {
        RunFrames(1);
        EXPECT_EQ(Replay().CurrentPositionIndex(), expected);
    }
    EXPECT_TRUE(Replay().Playing()) << "the last point is reached, not passed";
    RunFrames(1);
    EXPECT_FALSE(Replay().Playing());

    ASSERT_TRUE(RunUntil([] { return Replay().Playing(); }, 5));
    for (const int expected : {1, 2}) {
        RunFrames(1);
        EXPECT_EQ(Replay().CurrentPositionIndex(), expected);
    }
}

/// A mechanism that counts how it is halted and let go.
class Pendulum final : public Component, public IPausableObject {
public:
    int pauses = 0;
    int resumes = 0;

    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }

    // Names no fields, so the counters are not read from a scene and start at 0.
    SCENE_FIELDS(Pendulum)
};

TEST_F(SolutionReplayTest, ATrackActsOnTheLevelAtItsStartAndEnd) {
    gameConfig = R"("AutoTest": 1)";
    StartEngine();
    // The level's YAML names Pendulum, so the type must be registered before the level loads. This
    // is why the engine is started here, ahead of `LaunchLevel`.
    ComponentTypes::Register<Pendulum>();
    // An action that names no moment takes place at the track's start, one with OnEnd at its end,
    // and one with None not at all. The objects of the level below stand for these cases, and the
    // rotators begin disabled so that Play can be seen.
    const std::string track = R"([{positions: [[8, 8], [8, 7], [8, 6]],
  RotatorAction: [{Rotator: /Spinner, Type: Play}, {Rotator: /Late, Type: Play, Time: OnEnd},
                  {Rotator: /Never, Type: Play, Time: None}],
  RigidbodyAction: [{Rigidbody: /Block, Type: Static}],
  PositionChangeAction: [{TargetObject: /Crate, EndPosition: [7, 8], MoveSecond: 0.5, BodyOnEnd: Static}],
  ActionStatus: [{PausableObject: /Metronome, Status: Pause}, {PausableObject: /Metronome, Status: Resume, ActionMoment: OnEnd}],
  DestroyObject: [{TargetObject: /Junk, Delay: 0.2}, {TargetObject: /Keep, ActionMoment: None}]}])";
    LaunchLevel(Level(track, R"(
Spinner: {Rotator: {enabled: false}}
Late: {Rotator: {enabled: false}}
Never: {Rotator: {enabled: false}}
Block: {position: [-8, 8], RigidBody: {}, SphereCollider: {}}
Crate: {position: [6, 6, 2], RigidBody: {}, SphereCollider: {}}
Metronome: {Pendulum: {}}
Junk: {}
Keep: {}
)"));
    ASSERT_TRUE(RunUntil([] { return Replay().Playing(); }, 5));
    RunFrames(1);
    EXPECT_TRUE(Get<Rotator>("Spinner").IsEnabled());
    EXPECT_FALSE(Get<Rotator>("Late").IsEnabled());
    EXPECT_TRUE(Get<RigidBody>("Block").IsKinematic());
    // The action sets a body type just for the end of the move, yet the body is already kinematic
    // while the crate is being moved.
    EXPECT_TRUE(Get<RigidBody>("Crate").IsKinematic());
    EXPECT_EQ(Get<Pendulum>("Metronome").pauses, 1);
    // A quarter of a second is past the 0.2 delay of Junk but only half of the crate's 0.5 second
    // move, so the crate is caught on its way.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Object("Crate").GetTransform().Position().z, 2) << "it moves in its own plane";
    // Inactive objects are searched too, so Junk has to be gone and not merely switched off.
    EXPECT_FALSE(Scenes::FindObject("Junk", Search::IncludeInactive));

    ASSERT_TRUE(RunUntil([] { return !Replay().Initialized(); }, 5));
    // The crate's move takes 0.5 seconds in all, so this is enough for whatever is left of it when
    // the tracks are over.
    RunSeconds(0.5);
    EXPECT_TRUE(Get<Rotator>("Late").IsEnabled());
    EXPECT_EQ(Get<Pendulum>("Metronome").resumes, 1);
    EXPECT_FALSE(Get<Rotator>("Never").IsEnabled());
    EXPECT_TRUE(Scenes::FindObject("Keep", Search::IncludeInactive));
    // The end position has two coordinates. The crate keeps z = 2 while it moves, and arrives at z
    // = 0.
    EXPECT_EQ(Object("Crate").GetTransform().Position(), Vec3(7, 8, 0));
}

TEST_F(SolutionReplayTest, ATrackWithoutPointsIsRefused) {
    StartEngine();
    try {
        LoadScene("Solution: {SolutionController: {trackList: [{name: Empty, positions: []}]}}");
        // FAIL records the failure and returns from the test instead of throwing, so the handler
        // below does not take it for the expected error.
        FAIL() << "the scene was loaded";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the track 'Empty' has no points"));
    }
}

}  // namespace
}  // namespace gobble::game
