/*
 * Checks the physics as a game meets it: bodies, colliders, joints, contacts and queries, in
 * scenes small enough to work out by hand. A test loads a scene, may attach a Witness that writes
 * down contacts, advances by fixed steps of 0.02 s or by shorter frames, and then compares
 * positions, velocities or the recorded events. Scenes are named Test unless told otherwise, and a
 * test that loads several in turn unloads that one and runs a step in between. Gravity makes fifty
 * steps a fall of about 4.9 units.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The top of the floor lies at height 0, so a resting unit ball has its centre at 0.5. The line
// break at the end lets further objects be appended.
const std::string kFloor = "Floor: {position: [0, -0.5], BoxCollider: {size: [60, 1, 4]}}\n";

/// Writes down what its object touches.
class Witness final : public Component {
public:
    std::vector<std::string> events;
    int stays = 0;
    Contact last;
    Action onBegin;

private:
    void OnContactBegin(const Contact& contact) override {
        last = contact;
        events.push_back(contact.own->ObjectName() + " hits " + contact.OtherObject().name);
        // Comes last because a test destroys this very object from here, and no member may be
        // touched afterwards.
        if (onBegin) onBegin();
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.ObjectName()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.ObjectName()); }
};

class PhysicsTest : public EngineTest {
protected:
    static void RunSteps(int count) {
        // One frame of exactly one physics step, so a count of steps is a count of 0.02 s.
        for (int i = 0; i < count; ++i) Engine::RunFrame(0.02);
    }
    static RigidBody& Body(std::string_view path) { return Get<RigidBody>(path); }
    static Witness& Watch(std::string_view path) { return *Object(path).AddComponent<Witness>(); }

    static void SetLedge(MeshCollider& mesh, int chunk, float left, float right) {
        // Two triangles at height 0, wound to face upwards as long as left is less than right.
        mesh.SetChunk(chunk, {{left, 0, -1}, {left, 0, 1}, {right, 0, -1}, {right, 0, 1}}, {0, 1, 2, 2, 1, 3});
    }

    /// Drops a heap of things, and returns the hash of where they end up.
    uint64_t PlayHeap(int count, const Action& eachStep = nullptr) {
        // Things start at three alternating distances and 1.1 apart in height, so they topple over
        // each other; every fourth is a box. Small differences then grow into different end
        // positions, which makes the hash a sharp test.
        std::string yaml = kFloor;
        for (int i = 0; i < count; ++i) {
            yaml += fmt::format("Thing{}: {{position: [{}, {}], RigidBody: {{}}, {}Collider: {{}}}}\n", i,
                                0.37 * (i % 3), 1 + 1.1 * i, i % 4 == 0 ? "Box" : "Sphere");
        }
        LoadScene(yaml);
        for (int step = 0; step < 200; ++step) {
            RunSteps(1);
            if (eachStep) eachStep();
        }
        const uint64_t hash = Physics::PositionHash();
        // The hash is taken first, since unloading removes the bodies. The extra step lets the
        // world run once without them before the next heap.
        Scenes::Unload("Test");
        RunSteps(1);
        return hash;
    }
};

TEST_F(PhysicsTest, BallsDroppedFromHighUpDoNotPassThroughASliver) {
    std::string yaml = "Sliver: {MeshCollider: {outline: [[-1, 0], [41, 0], [41, -0.05], [-1, -0.05]], depth: 0.9}}\n";
    for (int i = 0; i < 40; ++i) {
        // The heights grow with the square of the number, so the balls meet the sliver at
        // different points within a step. The highest falls about 82 units and arrives at some 40
        // units a second, 0.8 a step, against a thickness of 0.05.
        yaml += fmt::format("Ball{}: {{position: [{}, {}], RigidBody: {{}}, SphereCollider: {{radius: 0.2}}}}\n", i, i,
                            35 + i * i * 0.031);
    }
    LoadScene(yaml);
    RunSteps(300);
    for (const Ref<RigidBody>& ball : Physics::Bodies()) {
        EXPECT_NEAR(ball->Position().y, 0.2f, 0.03f) << ball->ObjectName();
        // Exact, because nothing may push a body out of the plane of the game unless its freedoms
        // are changed.
        EXPECT_EQ(ball->Position().z, 0);
    }
}

TEST_F(PhysicsTest, ALevelPlaysTheSameWhateverCameBeforeOrIsAskedMeanwhile) {
    const uint64_t first = PlayHeap(20);
    // A larger heap must give another hash, which shows that the hash depends on the outcome, and
    // it also leaves a differently used world for the next run.
    EXPECT_NE(PlayHeap(33), first);
    EXPECT_EQ(PlayHeap(20), first);
    // Queries between the steps must not disturb the simulation.
    EXPECT_EQ(PlayHeap(20, [] { Physics::OverlapSphere({}, 5); }), first);
}

TEST_F(PhysicsTest, TwoProcessesAgree) {
    // This style runs the statement in a fresh process, with addresses of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The fresh process runs the test again from the top, so this line is computed in both. The
    // child prints its own hash, and the parent looks for its hash in that output.
    const std::string hash = std::to_string(PlayHeap(20));
    const auto printAndExit = [&] {
        fmt::print(stderr, "{}", hash);
        // The immediate exit skips destructors, so the child has to remove its temporary folder by
        // hand.
        std::filesystem::remove_all(folder.Path());
        std::_Exit(0);
    };
    EXPECT_EXIT(printAndExit(), testing::ExitedWithCode(0), hash);
}

TEST_F(PhysicsTest, ForcesImpulsesDragAndFrozenFreedoms) {
    LoadScene(R"(
Pushed: {RigidBody: {mass: 2, useGravity: false, angularDrag: 0}, SphereCollider: {}}
Dragged: {position: [0, 5], RigidBody: {useGravity: false, drag: 1}}
Freed: {position: [0, 10], RigidBody: {isKinematic: true}})");
    // A force acts for a single step: 100 * 0.02 / 2 gives a speed of 1 along x, while the part
    // along z is frozen by default.
    Body("Pushed").AddForce({100, 0, 100});
    // The turn about z is the one left free. A ball of mass 2 and radius 0.5 has an inertia of 0.4
    // * 2 * 0.25 = 0.2, so an impulse of 1 gives 5.
    Body("Pushed").AddTorque({1, 1, 1}, ForceMode::Impulse);
    Body("Dragged").AddForce({4, 0, 0}, ForceMode::Impulse);
    // A kinematic body ignores impulses, and this one must not be saved up for when it becomes
    // dynamic.
    Body("Freed").AddForce({9, 0, 0}, ForceMode::Impulse);
    Body("Freed").SetKinematic(false);
    Body("Freed").SetFrozen({});
    Body("Freed").AddForce({0, 0, -3}, ForceMode::Impulse);
    RunSteps(50);

    EXPECT_LT(glm::distance(Body("Pushed").Velocity(), Vec3(1, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(Body("Pushed").AngularVelocity(), Vec3(0, 0, 5)), 1e-3f);
    // After one second a drag of 1 leaves the share exp(-1) of the speed.
    EXPECT_NEAR(Body("Dragged").Velocity().x, 4 * std::exp(-1.0f), 1e-3f);
    EXPECT_LT(glm::distance(Body("Freed").Velocity(), Vec3(0, -Physics::kGravity, -3)), 1e-3f);
}

TEST_F(PhysicsTest, FramesSeeEvenMotionAndGameCodeCanStillMoveABody) {
    LoadScene("Ball: {RigidBody: {useGravity: false}}\nShelf: {position: [7, 7], rotation: 40, scale: 2}");
    Transform& ball = Object("Ball").GetTransform();
    Body("Ball").SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Position().x;
        // Neither a new parent, though turned and scaled, nor a new angle may break the even
        // motion: 6 units a second are 0.1 a frame, even though steps and frames do not line up.
        if (frame == 4) ball.SetParent(Object("Shelf").GetTransform());
        if (frame == 7) ball.SetEulerAngles({0, 0, 90});
        RunFrames(1);
        EXPECT_NEAR(ball.Position().x - before, 0.1f, 1e-3f) << frame;
    }
    EXPECT_NEAR(ball.EulerAngles().z, 90, 0.01f);

    ball.SetPosition({0, 20, 0});
    RunFrames(2);
    EXPECT_NEAR(Body("Ball").Position().y, 20, 1e-3f);
}

TEST_F(PhysicsTest, ABodyBelowAnotherMovesOnItsOwnUnlessKinematic) {
    LoadScene(R"(
Loose: {RigidBody: {useGravity: false}}
Held: {RigidBody: {isKinematic: true}}
Carrier: {RigidBody: {useGravity: false}})");
    Object("Loose").GetTransform().SetParent(Object("Carrier").GetTransform());
    Object("Held").GetTransform().SetParent(Object("Carrier").GetTransform());
    Body("Carrier").SetVelocity({0, 3, 0});
    RunSeconds(1);
    // A dynamic body keeps its place in the world although its parent moves away; a kinematic one
    // is carried along.
    EXPECT_NEAR(Object("Loose").GetTransform().Position().y, 0, 1e-3f);
    EXPECT_NEAR(Body("Held").Position().y, 3, 0.1f);
}

TEST_F(PhysicsTest, AMovedColliderCarriesWhatLiesOnIt) {
    LoadScene(kFloor + "Crate: {position: [0, 0.5], RigidBody: {}, BoxCollider: {}}");
    for (int step = 1; step <= 100; ++step) {
        // The floor is moved through its transform, without a body. The crate follows sideways
        // only if the physics gives that motion a speed for friction to act on.
        Object("Floor").GetTransform().SetPosition({0.02f * step, 0.01f * step - 0.5f, 0});
        RunSteps(1);
    }
    EXPECT_NEAR(Body("Crate").Position().x, 2, 0.15f);
    // The floor's centre has risen by 1 to 0.5, its top is at 1, and half the crate comes on top.
    EXPECT_NEAR(Body("Crate").Position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, EveryKindOfColliderGrowsWithItsObject) {
    // Each is one unit across, lying on the floor.
    const std::string colliders[] = {
        "SphereCollider: {}",
        "BoxCollider: {}",
        "CapsuleCollider: {axis: X}",
        "MeshCollider: {convex: true, outline: [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]}",
    };
    for (const std::string& collider : colliders) {
        constexpr float height = 0.5f;
        LoadScene(kFloor + "Thing: {position: [0, 3], RigidBody: {}, " + collider + "}");
        RunSeconds(2);
        EXPECT_NEAR(Body("Thing").Position().y, height, 0.03f) << collider;
        // Grown while at rest, the thing reaches into the floor and has to be lifted to its new
        // height.
        Object("Thing").GetTransform().SetLocalScale(2);
        RunSeconds(2);
        EXPECT_NEAR(Body("Thing").Position().y, 2 * height, 0.03f) << collider;
        Scenes::Unload("Test");
        RunSteps(1);
    }
}

TEST_F(PhysicsTest, ContactsNameTheColliderAndReachItsBodyToo) {
    LoadScene(kFloor + R"(
Stool:
  position: [0, 1.55]
  RigidBody: {frozen: [PositionZ, RotationX, RotationY, RotationZ]}
  children:
    Seat: {SphereCollider: {}}
    Leg: {position: [0, -1], SphereCollider: {}})");
    const Witness& stool = Watch("Stool");
    const Witness& leg = Watch("Leg");
    const Witness& floor = Watch("Floor");
    RunSteps(100);
    // Leg has no body of its own, so its contact goes to Leg and also to Stool, whose body it
    // belongs to. The event still names the collider that touched.
    EXPECT_THAT(stool.events, ElementsAre("Leg hits Floor"));
    EXPECT_THAT(leg.events, ElementsAre("Leg hits Floor"));
    EXPECT_THAT(floor.events, ElementsAre("Floor hits Leg"));
    EXPECT_GT(stool.stays, 50);
    // The normal points from the other collider towards the own one.
    EXPECT_NEAR(leg.last.normal.y, 1, 1e-3f);
    EXPECT_EQ(floor.last.OtherBody(), &Body("Stool"));

    // Without Leg the stool drops until Seat lies on the floor, which is a second contact.
    Get<Collider>("Leg").SetEnabled(false);
    RunSteps(100);
    EXPECT_THAT(stool.events, ElementsAre("Leg hits Floor", "Seat hits Floor"));

    for (int step = 1; step <= 100; ++step) {
        Object("Stool").GetTransform().SetLocalScale(std::min(1 + 0.02f * step, 2.0f));
        RunSteps(1);
    }
    EXPECT_NEAR(Body("Stool").Position().y, 1, 0.05f);
    // Growing to double size under contact lifts the stool to 1 but must not count as a new hit.
    EXPECT_EQ(stool.events.size(), 2u);

    // Seat was the last enabled collider of the body, so the stool now falls through the floor.
    Object("Seat").GetTransform().SetParent(nullptr);
    RunSteps(50);
    EXPECT_LT(Body("Stool").Position().y, -2);
}

TEST_F(PhysicsTest, EveryBounceIsReported) {
    LoadScene(kFloor + "Ball: {position: [0, 5], RigidBody: {}, SphereCollider: {material: {bounciness: 0.9}}}");
    const Witness& ball = Watch("Ball");
    size_t bounces = 0;
    for (int step = 0; step < 400; ++step) {
        const bool wasFalling = Body("Ball").Velocity().y < 0;
        RunSteps(1);
        // Falling before the step and rising after it means that a bounce took place inside it.
        // Such a contact may begin and end at once and must be reported all the same.
        bounces += wasFalling && Body("Ball").Velocity().y > 0;
    }
    EXPECT_GE(bounces, 4u);
    EXPECT_EQ(ball.events.size(), bounces);
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedInItsOwnContact) {
    LoadScene(kFloor + R"(
Ball: {position: [0, 1], RigidBody: {}, SphereCollider: {}}
Twin: {position: [2, 1], RigidBody: {}, SphereCollider: {}, FixedJoint: {connectedBody: /Ball}})");
    Watch("Ball").onBegin = [] {
        // Both partners of the contact vanish while it is being reported, and the joint loses the
        // body it is tied to. Twin must then fall freely, since the floor is gone too.
        Object("Ball").SetActive(false);
        Object("Ball").Destroy();
        Object("Floor").Destroy();
    };
    RunSteps(100);
    EXPECT_FALSE(Scenes::FindObject("Ball", Search::IncludeInactive));
    EXPECT_LT(Body("Twin").Position().y, -5);
}

TEST_F(PhysicsTest, TriggersNoticeTrueOverlapsOfDynamicAndKinematicBodies) {
    // Scenery overlaps the zone but has no body, so it is not reported. Corner is about 2.69 away
    // while the radii add up to 2.2; its bounding box overlaps the zone's, its sphere does not.
    LoadScene(R"(
Zone: {SphereCollider: {radius: 2, isTrigger: true}}
Scenery: {position: [-1.5, 0], SphereCollider: {radius: 0.2}}
Corner: {position: [1.9, 1.9], RigidBody: {useGravity: false}, SphereCollider: {radius: 0.2}}
Held: {position: [1, 0], RigidBody: {isKinematic: true}, SphereCollider: {radius: 0.2}}
Faller: {position: [0, 4], RigidBody: {}, SphereCollider: {radius: 0.2}})");
    const Witness& zone = Watch("Zone");
    const Witness& faller = Watch("Faller");
    RunSteps(100);
    EXPECT_THAT(zone.events, ElementsAre("enter Held", "enter Faller", "exit Faller"));
    EXPECT_THAT(faller.events, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ChunksOfAMeshAreReplacedOneByOne) {
    LoadScene(R"(
Ground: {MeshCollider: {}}
Left: {position: [-2, 1], RigidBody: {}, SphereCollider: {}}
Right: {position: [2, 1], RigidBody: {}, SphereCollider: {}})");
    MeshCollider& ground = Get<MeshCollider>("Ground");
    // Chunk numbers need be neither consecutive nor set in order.
    SetLedge(ground, 5, 0, 4);
    SetLedge(ground, 0, -4, 0);
    const Witness& left = Watch("Left");
    RunSteps(50);
    ground.SetChunk(5, {}, {});
    // The ground under Left is exchanged while the ball lies on it. It must stay up, and the
    // single event shows that the contact is not begun anew.
    SetLedge(ground, 0, -3, 0);
    RunSteps(50);
    EXPECT_NEAR(Body("Left").Position().y, 0.5f, 0.02f);
    EXPECT_THAT(left.events, ElementsAre("Left hits Ground"));
    EXPECT_LT(Body("Right").Position().y, -2);

    ground.SetMesh({}, {});
    RunSteps(50);
    EXPECT_LT(Body("Left").Position().y, -2);
    // Two points with an index of 2: it lies past the end and is refused.
    EXPECT_THROW(ground.SetMesh({{}, {}}, {0, 1, 2}), ArgumentError);
}

TEST_F(PhysicsTest, JointsHoldAndCanBeRetargeted) {
    LoadScene(R"(
Hook: {RigidBody: {isKinematic: true}, SphereCollider: {radius: 3}}
Peg: {position: [0, -10], RigidBody: {isKinematic: true}}
Bob:
  position: [0, -1]
  RigidBody: {}
  SphereCollider: {}
  SpringJoint: {connectedBody: /Hook, spring: 98.1, damper: 10, restLength: 1}
Pinned: {position: [10, 0], RigidBody: {}, FixedJoint: {}}
Rider: {position: [2, -10], RigidBody: {}, FixedJoint: {connectedBody: /Peg}})");
    RunSteps(100);
    // The weight of 9.81 stretches the spring by 9.81 / 98.1 = 0.1 beyond its rest length of 1.
    // Bob hangs inside Hook's large sphere, which would push it out if the two collided.
    EXPECT_NEAR(Body("Bob").Position().y, -1.1f, 0.01f) << "joined bodies do not collide";
    EXPECT_NEAR(Body("Pinned").Position().y, 0, 0.01f);

    Get<SpringJoint>("Bob").SetConnectedBody(Body("Peg"));
    // Bob starts above Peg. A spring that also pushed could hold it up at -8.1; one that merely
    // pulls lets it fall past and hang at -9 - 1.1 = -10.1.
    Get<SpringJoint>("Bob").pullsOnly = true;
    Object("Peg").GetTransform().SetPosition({0, -9, 0});
    RunSteps(300);
    EXPECT_NEAR(Body("Bob").Position().y, -10.1f, 0.02f);
    EXPECT_NEAR(Body("Rider").Position().y, -9, 0.02f);
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndSeeChangesAtOnce) {
    LoadScene(R"(
Zone: {position: [2, 0], BoxCollider: {isTrigger: true}}
Ball: {position: [5, 0], layer: Ball, RigidBody: {}, children: {Skin: {layer: Ball, SphereCollider: {}}}}
Wall: {position: [9, 0], layer: Sand, MeshCollider: {outline: [[0, -3], [0, 3]]}})");
    const Ray ray{{}, kRight};
    const LayerMask sand = LayerMask::Of(Layers::IndexOf("Sand"));
    // No step has run since loading, so queries must see the colliders right away. Triggers count
    // as hits unless they are ignored.
    EXPECT_EQ(Physics::CastRay(ray, 20)->collider->ObjectName(), "Zone");
    EXPECT_NEAR(Physics::CastRay(ray, 20, sand)->distance, 9, 1e-3f);
    // The distance is that of the sphere's centre, which stops one radius short of the wall.
    EXPECT_NEAR(Physics::CastSphere(ray, 1, 20, sand)->distance, 8, 0.05f);
    EXPECT_FALSE(Physics::CastRay(ray, 8.9f, sand));

    const RayHit hit = Physics::CastRay(ray, 20, LayerMask::Everything(), Triggers::Ignore).value();
    // The collider sits on the child Skin, but the hit names the body above it.
    EXPECT_EQ(hit.body, &Body("Ball"));
    EXPECT_NEAR(hit.point.x, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1, 0.01f);
    // This ray starts inside Skin's sphere, which does not count as a hit.
    EXPECT_EQ(Physics::CastRay({{5, 0, 0}, kRight}, 20)->collider->ObjectName(), "Wall");

    const auto names = [](Vec3 center, float radius) {
        std::vector<std::string> found;
        for (const Ref<Collider>& each : Physics::OverlapSphere(center, radius)) found.push_back(each->ObjectName());
        return found;
    };
    EXPECT_THAT(names({7, 0, 0}, 2.1f), ElementsAre("Skin", "Wall"));
    // The centre is about 1.41 from the ball's, so the surface is 0.91 away, beyond the radius of
    // 0.8. A test of bounding boxes would have found it.
    EXPECT_THAT(names({6, 1, 0}, 0.8f), IsEmpty());
    Get<Collider>("Skin").SetEnabled(false);
    Object("Zone").GetTransform().SetPosition({7, 0, 0});
    // Again without a step in between: the disabled collider is gone and the moved one is found.
    EXPECT_THAT(names({7, 0, 0}, 2.1f), ElementsAre("Zone", "Wall"));
}

}  // namespace
}  // namespace gobble
