/*
 * Loads small scenes written as text, runs the engine for some frames or seconds, and checks what
 * the level's helper components did to their objects. The rigid body cases read one flag through
 * IsHeld: a kinematic body is held and physics does not move it. The later cases compare
 * positions, angles and visibility instead. Objects are found by the names in the scene text, so
 * the names in a check must match those in its scene.
 */
#include "app/Application.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BodyStateComponents.h"
#include "game/level/FixedPosRot.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

/// Level helpers on plain objects, without a level around them.
class SceneBodyTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    static bool IsHeld(std::string_view name) { return Get<RigidBody>(name).IsKinematic(); }
};

TEST_F(SceneBodyTest, AWaiterHoldsItsBodyForTwoFramesAndABodyWhoseWaiterIsGoneStaysHeld) {
    LoadScene(R"(
Ball: {RigidBody: {}, SphereCollider: {}, InitWaiter: {}}
Orphan: {RigidBody: {}, SphereCollider: {}, InitWaiter: {}}
Held: {RigidBody: {isKinematic: true}, SphereCollider: {}, InitWaiter: {}}
)");
    EXPECT_TRUE(IsHeld("Ball"));
    Object("Orphan").GetComponent<InitWaiter>()->Destroy();
    RunFrames(1);
    EXPECT_TRUE(IsHeld("Ball"));
    RunFrames(2);
    EXPECT_FALSE(IsHeld("Ball"));
    EXPECT_TRUE(IsHeld("Orphan"));
    // Stored as kinematic, so the end of the wait must give back the earlier state rather than
    // just clear the flag.
    EXPECT_TRUE(IsHeld("Held"));
}

TEST_F(SceneBodyTest, APausedFlipComesTheWholeDelayAfterTheResume) {
    LoadScene("Door: {RigidBody: {}, SphereCollider: {}, DelayToChangeBodyState: {delay: 1}}\n");
    DelayToChangeBodyState& timer = Get<DelayToChangeBodyState>("Door");
    RunSeconds(0.8);
    timer.Pause();
    RunSeconds(1);
    EXPECT_FALSE(IsHeld("Door"));
    timer.Resume();
    // 0.8 s before the pause and 0.9 s after it make 1.7 s, past the delay of 1 s, so a timer that
    // kept its progress would have flipped by now.
    RunSeconds(0.9);
    EXPECT_FALSE(IsHeld("Door"));
    RunSeconds(0.2);
    EXPECT_TRUE(IsHeld("Door"));
    timer.Resume();  // after the flip too: it flips back
    RunSeconds(1.1);
    EXPECT_FALSE(IsHeld("Door"));
}

TEST_F(SceneBodyTest, ASleeperWakesAtItsFirstContactOnly) {
    LoadScene(R"(
Floor: {position: [0, -2], BoxCollider: {size: [10, 1, 1]}}
Sleeper: {RigidBody: {}, SphereCollider: {}, SleepOnStart: {}}
Hammer: {position: [0, 3], RigidBody: {}, SphereCollider: {}}
)");
    RunSeconds(0.3);
    EXPECT_TRUE(IsHeld("Sleeper"));
    ASSERT_TRUE(RunUntil([] { return !IsHeld("Sleeper"); }, 2));
    // Holds the body again by hand; a second wake-up within the next second would clear the flag.
    Get<RigidBody>("Sleeper").SetKinematic(true);
    RunSeconds(1);
    EXPECT_TRUE(IsHeld("Sleeper"));
}

TEST_F(SceneBodyTest, ATriggerHoldsTheListedBodiesThatEnterIt) {
    LoadScene(R"(
Net: {position: [0, -3], BoxCollider: {isTrigger: true, size: [10, 1, 1]}, BodyStateTrigger: {colliders: [/Caught]}}
Caught: {position: [-2, 0], RigidBody: {}, SphereCollider: {}}
Free: {position: [2, 0], RigidBody: {}, SphereCollider: {}}
)");
    ASSERT_TRUE(RunUntil([] { return IsHeld("Caught"); }, 2));
    const float heldAt = Object("Caught").GetTransform().Position().y;
    // The net spans y -3.5 to -2.5, so the body was stopped before it could drop out below.
    EXPECT_GT(heldAt, -4);
    RunSeconds(0.5);
    EXPECT_FALSE(IsHeld("Free"));
    EXPECT_LT(Object("Free").GetTransform().Position().y, -4);
    EXPECT_EQ(Object("Caught").GetTransform().Position().y, heldAt);
}

TEST_F(SceneBodyTest, AFixedChildFollowsItsParentsMovesButNotItsTurns) {
    LoadScene("Cart: {children: {Flag: {position: [1, 2], rotation: 30, FixedPosRot: {}}}}\n");
    RunFrames(1);
    Transform& cart = Object("Cart").GetTransform();
    cart.SetPosition({5, 0, 0});
    cart.SetEulerAngles({0, 0, 90});
    RunFrames(1);
    const Transform& flag = Object("Flag").GetTransform();
    // The parent's move gives (5, 0) + (1, 2) = (6, 2). Had the turn of 90 degrees carried the
    // child along, it would be at (3, 1) with an angle of 120.
    EXPECT_LT(glm::distance(flag.Position(), Vec3(6, 2, 0)), 1e-5f);
    EXPECT_NEAR(flag.EulerAngles().z, 30, 1e-3);
}

TEST_F(SceneBodyTest, LayoutHelpersHideTheirObjectsAndLayCopiesOnARing) {
    LoadScene(R"(
Gone: {HideRendererOnStart: {DisableObject: true, DestroyObject: true}}
Off: {HideRendererOnStart: {DisableObject: true}}
Unseen: {SpriteRenderer: {}, HideRendererOnStart: {}}
Pebble: {active: false}
Ring: {CircleObjects: {Template: /Pebble, radius: 1, count: 4}}
)");
    RunFrames(2);
    // Searching inactive objects too tells a destroyed object from a merely disabled one, as both
    // flags are set here.
    EXPECT_FALSE(Scenes::FindObject("Gone", Search::IncludeInactive));
    EXPECT_FALSE(Object("Off").IsActive());
    EXPECT_FALSE(Get<SpriteRenderer>("Unseen").IsEnabled());

    std::vector<Vec3> places;
    for (const Ref<Transform>& copy : Object("Ring").GetTransform().Children()) places.push_back(copy->LocalPosition());
    ASSERT_EQ(places.size(), 4u);
    // Four copies stand 360 / 4 = 90 degrees apart in the XZ plane, going from +X towards +Z in
    // child order.
    const Vec3 expected[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(glm::distance(places[i], expected[i]), 1e-5f) << i;
}

}  // namespace
}  // namespace gobble::game
