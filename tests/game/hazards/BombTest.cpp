#include "engine/physics/RigidBody.h"
#include "engine/render/ProceduralMesh.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Props.h"
#include "game/hazards/HazardTest.h"

namespace gobble::game {
namespace {

class BombTest : public HazardTest {};

TEST_F(BombTest, ADroppedStoneSetsOffABombWhoseBlastSetsOffTheNextEachCuttingItsHoleAndAWallFlies) {
    StartHazardLevel(SandBlock("Ground", {0, -5}, {24, 10}) + Place("First", "hazards/Bomb", {0, 0.7f}) +
                     Place("Second", "hazards/Bomb", {3, 0.7f}) +
                     Place("Pillar", "hazards/Wall", {-2.5f, 2}, "scale: [1, 4]") +
                     Place("Rock", "hazards/Stone", {0, 6}));
    std::vector<std::string> blasts;
    Bomb::StaticEventBlast.Subscribe([&blasts](Bomb& bomb) { blasts.push_back(bomb.ObjectName()); });

    ASSERT_TRUE(RunUntil([] { return Find<Bomb>("First").IsBlasting(); }, 5));
    EXPECT_FALSE(Find<Bomb>("Second").IsBlasting());
    ASSERT_TRUE(RunUntil([&blasts] { return blasts.size() == 2; }, 2));
    EXPECT_THAT(blasts, testing::ElementsAre("First", "Second"));
    RunSeconds(0.5);
    EXPECT_FALSE(Exists("First"));
    EXPECT_FALSE(Exists("Second"));
    EXPECT_FALSE(IsSand({-2, -1}));    // only the first reaches here
    EXPECT_FALSE(IsSand({5.5f, -1}));  // only the second
    EXPECT_TRUE(IsSand({-6, -1}));

    const Wall& wall = Find<Wall>("Pillar");
    EXPECT_TRUE(wall.IsDynamic());
    EXPECT_FLOAT_EQ(wall.GetComponent<ChamferBoxMesh>()->length, 0.4f);
    EXPECT_LT(wall.GetTransform().Position().z, -2);  // toward the camera
}

}  // namespace
}  // namespace gobble::game
