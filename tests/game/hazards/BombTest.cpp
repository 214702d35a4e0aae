/*
 * Sets off bombs in small levels and checks what the blast does to sand, walls, characters,
 * hazards and other bombs. Each test puts a level together from Place and SandBlock strings,
 * triggers a bomb by a falling stone or by calling Blast, and looks at the scene at chosen moments
 * afterwards. Bombs and many of their victims vanish within a fraction of a second, so blasts are
 * recorded through static events and the rest is read either right after the blast or by asking
 * what still exists.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "game/balls/Ball.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/hazards/Bee.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/HazardTest.h"
#include "game/hazards/Prax_LaserDemo.h"
#include "game/hazards/Props.h"

namespace gobble::game {
namespace {

class BombTest : public HazardTest {};

TEST_F(BombTest, ADroppedStoneSetsOffABombWhoseBlastSetsOffTheNextEachCuttingItsHoleAndAWallFlies) {
    StartHazardLevel(SandBlock("Ground", {0, -5}, {24, 10}) + Place("First", "hazards/Bomb", {0, 0.7f}) +
                     Place("Second", "hazards/Bomb", {3, 0.7f}) +
                     Place("Pillar", "hazards/Wall", {-2.5f, 2}, "scale: [1, 4]") +
                     Place("Rock", "hazards/Stone", {0, 6}));
    std::vector<std::string> blasts;
    // The name is copied inside the handler, because both bombs are gone by the time the order is
    // compared.
    Bomb::StaticEventBlast.Subscribe([&blasts](Bomb& bomb) { blasts.push_back(bomb.ObjectName()); });

    ASSERT_TRUE(RunUntil([] { return Get<Bomb>("First").IsBlasting(); }, 5));
    // The chain has a delay: when the first bomb is already blasting, the second has not yet
    // begun.
    EXPECT_FALSE(Get<Bomb>("Second").IsBlasting());
    ASSERT_TRUE(RunUntil([&blasts] { return blasts.size() == 2; }, 2));
    EXPECT_THAT(blasts, testing::ElementsAre("First", "Second"));
    RunSeconds(0.5);
    EXPECT_FALSE(Exists("First"));
    EXPECT_FALSE(Exists("Second"));
    // The bombs stand at x = 0 and x = 3. This spot is 2 to the side of the first and 5 from the
    // second; x = 5.5 is 2.5 from the second and 5.5 from the first; x = -6 is out of reach of
    // both.
    EXPECT_FALSE(IsSand({-2, -1}));    // only the first reaches here
    EXPECT_FALSE(IsSand({5.5f, -1}));  // only the second
    EXPECT_TRUE(IsSand({-6, -1}));

    const Wall& wall = Get<Wall>("Pillar");
    EXPECT_TRUE(wall.IsDynamic());
    EXPECT_FLOAT_EQ(wall.GetComponent<ChamferBoxMesh>()->length, 0.4f);
    EXPECT_LT(wall.GetTransform().Position().z, -2);  // toward the camera
}

TEST_F(BombTest, EveryKindOfThingInTheBlastHasItsEffect) {
    // Core gets a wide blast area and Other a small one, so effects far to the left can only be
    // Core's. The microbe needs its flag to die from a blast. Woman stands at -12, well away from
    // the rest.
    StartHazardLevel(SandBlock("Ground", {0, -5}, {24, 10}) +
                     Place("Core", "hazards/Bomb", {0, 0.7f}, "children: {BlastArea: {scale: 9}}") +
                     Place("Other", "hazards/Bomb", {2.3f, 0.7f}, "children: {BlastArea: {scale: 1}}") +
                     Place("Man", "balls/Man", {-2.4f, 0.75f}) + Place("Woman", "balls/Woman", {-12, 0.75f}) +
                     Place("Monster", "hazards/Enemy", {-1.8f, 2.6f}) +
                     Place("Germ", "characters/Microbe", {1.6f, 2.8f}, "Microbe: {needDieFromBlast: true}") +
                     Place("Bee", "hazards/Bee", {0, 2.4f}) + Place("Bubble", "hazards/Bubble", {-3, 3.3f}) +
                     Place("Cannon", "hazards/LaserCannon", {3, 3.2f}) + Place("Rock", "hazards/Stone", {-4, 0.6f}) +
                     Place("Pillar", "hazards/Wall", {4.2f, 2}, "scale: [1, 4]"));
    std::vector<std::string> blasts;
    Bomb::StaticEventBlast.Subscribe([&blasts](Bomb& bomb) { blasts.push_back(bomb.ObjectName()); });
    int beeDeaths = 0;
    Bee::StaticEventDie.Subscribe([&beeDeaths](Bee&) { ++beeDeaths; });
    RunFrames(3);

    Get<Bomb>("Core").Blast();
    // Two frames are enough for deaths, kicks and the broken cannon, which are checked here.
    // Removal takes longer and is checked after another 0.3 s.
    RunFrames(2);
    EXPECT_EQ(beeDeaths, 1);
    const Ball& man = Get<Ball>("Man");
    EXPECT_FALSE(man.IsAlive);
    // The man stands to the left of the bomb, so being thrown away from it means a negative x
    // velocity.
    EXPECT_LT(man.GetComponent<RigidBody>()->Velocity().x, -5);
    EXPECT_TRUE(Get<BaseSoftCharacter>("Germ").IsDie());
    // The cannon is not removed: it stops working and shows its broken parts instead, which is why
    // it is missing from the list of vanished objects below.
    EXPECT_FALSE(Get<Prax_LaserDemo>("Cannon").Active);
    EXPECT_TRUE(Object("Cannon/Broken").IsActive());
    EXPECT_GT(glm::length(Get<RigidBody>("Rock").Velocity()), 20);  // its own kick and the blast's

    RunSeconds(0.3);
    EXPECT_THAT(blasts, testing::ElementsAre("Core", "Other"));
    for (const char* gone : {"Bee", "Monster", "Bubble", "Core", "Other"}) EXPECT_FALSE(Exists(gone)) << gone;
    EXPECT_TRUE(Get<Wall>("Pillar").IsDynamic());
    EXPECT_LT(Object("Pillar").GetTransform().Position().z, -1);
}

TEST_F(BombTest, AThrownWallKeepsItsBricksAndGrowsAsItFadesWhileAWallThatIgnoresThePushStaysInSight) {
    StartHazardLevel(SandBlock("Ground", {0, -5}, {24, 10}) + Place("Core", "hazards/Bomb", {0, 0.7f}) +
                     Place("Rampart", "hazards/Wall", {0, 2.2f}, "scale: [6, 1]") +
                     Place("Post", "hazards/Wall", {-2, 1.5f}, "scale: [1, 2], Wall: {ignorBombForce: true}"));
    // Fetches the material anew at each call, so a different one put on the wall by the blast
    // would be seen as well.
    const auto look = [](std::string_view wall) -> const Material& {
        return *Get<MeshRenderer>(wall).SharedMaterial();
    };
    EXPECT_EQ(look("Rampart").textureScales.at("_MainTex"), Vec2(6, 1));  // bricks of one size on every wall
    RunFrames(3);

    Get<Bomb>("Core").Blast();
    RunFrames(3);
    ASSERT_TRUE(Get<Wall>("Rampart").IsDynamic());
    // The repeat stays at 6 by 1 after the throw. If it were lost, the bricks would visibly change
    // size as the wall starts to fly.
    EXPECT_EQ(look("Rampart").textureScales.at("_MainTex"), Vec2(6, 1));
    EXPECT_LT(look("Rampart").color.r, 0.8f);  // charred
    // Ignoring the push does not keep the wall static: it turns dynamic as well, but neither grows
    // nor fades, as the last checks show.
    EXPECT_TRUE(Get<Wall>("Post").IsDynamic());

    RunSeconds(0.3);
    // Read in the middle of the fade, with wide bounds so that a frame more or less does not
    // matter. The width has by then grown from 6 to over 6.5.
    const float halfway = look("Rampart").color.a;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    EXPECT_GT(Object("Rampart").GetTransform().LocalScale().x, 6.5f);

    RunSeconds(0.5);
    // At the end of the fade the renderer is switched off while the object stays, so its scale can
    // still be read.
    EXPECT_FALSE(Get<MeshRenderer>("Rampart").IsEnabled());
    EXPECT_GT(Object("Rampart").GetTransform().LocalScale().x, 9);
    EXPECT_TRUE(Get<MeshRenderer>("Post").IsEnabled());
    // Still opaque after Rampart has faded, so the two walls must not fade through one common
    // material.
    EXPECT_FLOAT_EQ(look("Post").color.a, 1);
    EXPECT_EQ(Object("Post").GetTransform().LocalScale(), Vec3(1, 2, 1));
}

}  // namespace
}  // namespace gobble::game
