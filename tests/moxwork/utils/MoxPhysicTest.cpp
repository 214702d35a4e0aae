/*
 * Checks explosion and collision forces on a small scene of spheres and a wall. Gravity is off for
 * the bodies, so what moves them is the force under test.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "moxwork/utils/MoxPhysic.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

class MoxPhysicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
Near: {position: [3, 4], RigidBody: {mass: 2, useGravity: false}, SphereCollider: {}}
Middle: {RigidBody: {mass: 3, useGravity: false}, SphereCollider: {}}
Far: {position: [12, 0], RigidBody: {useGravity: false}, SphereCollider: {}}
Wall: {position: [0, -9], BoxCollider: {}}
)");
    }
};

TEST_F(MoxPhysicTest, AnExplosionFadesOutAndSparesItsCentre) {
    // Near is 5 from the centre, half the radius, so it gets half of 100: 50 along (0.6, 0.8), or
    // (30, 40). Middle sits on the centre and has no direction to go; Far is at 12, outside the
    // radius of 10.
    for (const char* name : {"Near", "Middle", "Far"}) MoxPhysic::AddExplosionForce(Get<RigidBody>(name), {}, 100, 10);
    RunFrames(5);
    // Mass times velocity is the impulse, and dividing by one physics step gives back the force.
    // That works because the force acts for a single step, however many frames run.
    const Vec3 force = Get<RigidBody>("Near").Velocity() * 2.0f / Time::kPhysicsStep;
    EXPECT_NEAR(force.x, 30, 0.1);
    EXPECT_NEAR(force.y, 40, 0.1);
    EXPECT_EQ(Get<RigidBody>("Middle").Velocity(), Vec3(0));
    EXPECT_EQ(Get<RigidBody>("Far").Velocity(), Vec3(0));
}

TEST_F(MoxPhysicTest, CollisionForceUsesTheRelativeVelocity) {
    RigidBody& body = Get<RigidBody>("Near");
    body.SetVelocity({2, -3, 0});
    Get<RigidBody>("Middle").SetVelocity({1, 1, 0});
    EXPECT_FLOAT_EQ(MoxPhysic::GetCollisionForce(body, Get<Collider>("Middle")), 24);
    // The wall has no RigidBody, so the body's own velocity is the whole relative velocity.
    EXPECT_FLOAT_EQ(MoxPhysic::GetCollisionForce(body, Get<Collider>("Wall")), 12);
}

}  // namespace
}  // namespace gobble::mox
