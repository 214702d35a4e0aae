#include <map>
#include <string>

#include "engine/physics/RigidBody.h"
#include "game/balls/Ball.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/hazards/Bee.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Fan.h"
#include "game/hazards/HazardTest.h"
#include "game/sand/EraserController.h"

namespace gobble::game {
namespace {

using CreatureTest = HazardTest;

// The bees start off to the side of a tunnel that goes down and then slants to a red cell.
TEST_F(CreatureTest, BeesFindTheirWayDownATunnelToARedCell) {
    int killed = 0;
    BaseSoftCharacter::EventDieFromBee.Subscribe([&killed](BaseSoftCharacter&) { ++killed; });
    StartHazardLevel(SandBlock("Ground", {0, -8}, {20, 16}) + Place("Cell", "characters/RedCell", {4, -11}) +
                     Place("First", "hazards/Bee", {-6, 3}) + Place("Second", "hazards/Bee", {-7, 4}));
    EraserController& eraser = *LevelControlManager::Get<EraserController>();
    eraser.CreateLongHole({-2, 0.5f}, {-2, -5}, 1, 20, false, false, false);
    eraser.CreateLongHole({-2, -5}, {4, -11}, 1, 20, false, false, false);
    ASSERT_TRUE(IsPlaying("Swarm"));
    ASSERT_TRUE(RunUntil([&killed] { return killed > 0; }, 20));
    EXPECT_TRUE(Get<BaseSoftCharacter>("Cell").IsDie());
}

// Three bees over two red cells sealed in the sand: the first and the third chase the first cell. Each loss is told
// once a flight, and a lost bee is sent on to the first cell that is left.
TEST_F(CreatureTest, BeesAreDealtTheRedCellsInTurnAndALostOneChasesTheFirstLeft) {
    std::map<std::string, int> losses;
    Bee::StaticEventTargetLost.Subscribe([&losses](Bee& bee) { ++losses[bee.GetObject().name]; });
    StartHazardLevel(SandBlock("Ground", {0, -6}, {20, 12}) + Place("First", "characters/RedCell", {-5, -8}) +
                     Place("Second", "characters/RedCell", {5, -8}) + Place("A", "hazards/Bee", {-4, 4}) +
                     Place("B", "hazards/Bee", {0, 4}) + Place("C", "hazards/Bee", {4, 4}));
    RunSeconds(1);
    ASSERT_TRUE(losses.empty());

    Object("First").Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(losses, (std::map<std::string, int>{{"A", 1}, {"C", 1}}));

    Object("Second").Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(losses, (std::map<std::string, int>{{"A", 2}, {"B", 1}, {"C", 2}}));
    RunSeconds(1);
    EXPECT_EQ(losses, (std::map<std::string, int>{{"A", 2}, {"B", 1}, {"C", 2}}));
}

TEST_F(CreatureTest, WithoutARedCellBeesHangStillAndTheSwarmFollowsPauseResumeAndTheLevel) {
    StartHazardLevel(Place("Bee", "hazards/Bee", {0, 3}));
    RunSeconds(1);
    EXPECT_NEAR(Object("Bee").GetTransform().Position().y, 3, 0.01f);
    EXPECT_TRUE(IsPlaying("Swarm"));
    ExpectLoopFollowsTheLevel("Swarm", "Bee");
}

TEST_F(CreatureTest, AFanLiftsABallAndWhirrsOnlyWhileTheLevelRuns) {
    StartHazardLevel(SandBlock("Ground", {0, -2}, {12, 4}) + Place("Blower", "hazards/Fan", {0, 0.45f}) +
                     Place("Man", "balls/Man", {0, 2.2f}) + Place("Woman", "balls/Woman", {8, 0.75f}));
    const float start = Object("Man").GetTransform().Position().y;
    ASSERT_TRUE(IsPlaying("Fan"));
    float highest = start;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        highest = std::max(highest, Object("Man").GetTransform().Position().y);
    }
    EXPECT_GT(highest, start + 1.5f);
    ExpectLoopFollowsTheLevel("Fan", "Blower");
}

TEST_F(CreatureTest, ABallThatTouchesAnEnemyDiesAndALevelWithoutFansIsQuiet) {
    int deaths = 0;
    Ball::EventDieFromEnemy.Subscribe([&deaths](Ball&) { ++deaths; });
    StartHazardLevel(SandBlock("Ground", {0, -2}, {12, 4}) + Place("Monster", "hazards/Enemy", {0, 0.7f}) +
                     Place("Man", "balls/Man", {0, 3}) + Place("Woman", "balls/Woman", {8, 0.75f}));
    ASSERT_TRUE(RunUntil([&deaths] { return deaths == 1; }, 3));
    EXPECT_FALSE(Get<Ball>("Man").IsAlive);
    EXPECT_FALSE(IsPlaying("Fan"));
}

// Nothing in a level starts these two; code that does gets a monster that hops at its target, or pushes toward it.
TEST_F(CreatureTest, AJumperHopsAtItsTargetAndAMoverPushesTowardItsPointUpToItsSpeed) {
    StartHazardLevel(
        SandBlock("Ground", {0, -2}, {30, 4}) + Place("Hopper", "hazards/Enemy", {-6, 0.7f}, "Jumper: {}") +
        Place("Goal", "hazards/Stone", {6, 0.6f}) +
        Place("Chaser", "hazards/Enemy", {0, 6}, "RigidBody: {useGravity: false}, MoveToTargetSystem: {}"));
    Jumper& jumper = Get<Jumper>("Hopper");
    jumper.Initialize();
    jumper.StartJump(Object("Goal").GetTransform());
    MoveToTargetSystem& mover = Get<MoveToTargetSystem>("Chaser");
    mover.Initialize();
    mover.FollowThePoint({0, 12, 0});
    float fastest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        fastest = std::max(fastest, glm::length(Get<RigidBody>("Chaser").Velocity()));
    }
    EXPECT_GT(Object("Hopper").GetTransform().Position().x, -4);
    EXPECT_NEAR(Object("Chaser").GetTransform().Position().y, 12, 1.5f);
    EXPECT_LT(fastest, 5 + 0.5f + 0.1f);  // one push above the limit at most

    jumper.StopJump();
    mover.StopMoveToTarget();
    EXPECT_EQ(mover.CurrentMove(), MoveToTargetSystem::MoveType::Idle);
}

}  // namespace
}  // namespace gobble::game
