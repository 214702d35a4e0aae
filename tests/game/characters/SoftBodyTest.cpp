/*
 * Checks a bare ring of spring-joined points with no character on it: its measured centre, turn
 * and squash, its growth, its physics and the mesh wrapped round it. BuildRing loads and
 * initializes a ring centred on (3, 4), and the tests then either move the points by hand and
 * measure at once or let physics run. Point looks the ring up again by name, so it works on the
 * same ring that BuildRing returned.
 */
#include "app/Application.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/MeshUpdaters.h"
#include "game/characters/SoftBody.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

class SoftBodyTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    // The first argument adds further top-level objects, the second adds fields to SoftBody
    // itself. With no fields the mapping ends in a comma, which YAML allows.
    SoftBody& BuildRing(const std::string& rest = "", const std::string& fields = "") {
        LoadScene(fmt::format("Ring: {{position: [3, 4], SoftBody: {{softPointClassName: SoftPoint, {}}}}}\n{}", fields,
                              rest));
        Get<SoftBody>("Ring").Initialize(0.2f, 500);
        return Get<SoftBody>("Ring");
    }

    static SoftPoint& Point(int index) { return *Get<SoftBody>("Ring").SoftPoints()->at(index); }

    /// Stretches the ring along x, then turns it.
    static void Deform(SoftBody& ring, float stretch, float degrees) {
        for (const Ref<SoftPoint>& point : *ring.SoftPoints()) {
            const Vec3 arm = (point->position() - ring.Position) * Vec3(stretch, 1, 1);
            point->GetTransform().SetPosition(ring.Position + AngleAxis(degrees, kForward) * arm);
        }
        // Moving the points does not update the measurements; they are taken anew here, once the
        // whole ring is in place.
        ring.CalculateRotation();
    }
};

TEST_F(SoftBodyTest, MeasuresItsCentreTurnAndSquash) {
    SoftBody& ring = BuildRing();
    EXPECT_NEAR(glm::distance(ring.Position, Vec3(3, 4, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(Point(0).position(), Point(1).position()), 0.2f, 1e-5f);

    Deform(ring, 2, 0);
    // Width to height is now 2 to 1. Divided by their mean of 1.5 they give 4/3 and 2/3, with
    // depth left at 1.
    EXPECT_NEAR(glm::distance(ring.GetScaleFactor(), Vec3(4, 2, 3) / 3.0f), 0, 1e-4f);
    Deform(ring, 1, 190);
    // Angles are reported from the half turn on as negative: 190 - 360 = -170.
    EXPECT_NEAR(ring.Rotation, -170, 0.01f);
}

TEST_F(SoftBodyTest, NewPointsCloseTheRingBetweenTheLastAndTheFirst) {
    SoftBody& ring = BuildRing();
    // A negative count adds nothing, so 12 points and 3 new ones make 15.
    ring.AddNewPoints(-1);
    ring.AddNewPoints(3);
    ASSERT_EQ(ring.PointsCount(), 15);
    // Three new points split the gap between point 11 and point 0 into four parts, so the first
    // sits a quarter of the way along.
    EXPECT_NEAR(glm::distance(Point(12).position(), Lerp(Point(11).position(), Point(0).position(), 0.25f)), 0, 1e-5f);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Point(i).Joint->ConnectedBody(), Point((i + 1) % 15).Rigidbody) << i;
        // The old last point was joined to point 0 and must be re-aimed at the first new one.
        // Adding a second joint instead would leave the ring tied across the gap.
        EXPECT_EQ(Point(i).GetObject().GetComponents<SpringJoint>().size(), 1u) << i;
    }
}

TEST_F(SoftBodyTest, SpheresOnlyGrow) {
    SoftBody& ring = BuildRing();
    RunFrames(1);
    ring.SetCollidersRadius(0.5f);
    // One frame of 1/60 s covers 8/60 of the remaining 0.3, which is 0.04, so the radius stands at
    // 0.24. The smaller target set next must not turn the growth back.
    EXPECT_NEAR(Point(5).Collider->Radius(), 0.2f + 0.3f * 8 / 60, 1e-5f);
    ring.SetCollidersRadius(0.1f);
    RunSeconds(2);
    EXPECT_EQ(Point(5).Collider->Radius(), 0.5f);
}

TEST_F(SoftBodyTest, SquashesOnLandingAndRestsRoundAndStill) {
    SoftBody& ring = BuildRing("Floor: {position: [0, -5.5], BoxCollider: {size: [40, 1]}}");
    float flattest = 1;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        flattest = std::min(flattest, ring.GetScaleFactor().y);
    }
    EXPECT_LT(flattest, 0.8f);
    EXPECT_GT(ring.GetScaleFactor().y, 0.93f);
    const Vec3 resting = ring.Position;
    RunSeconds(5);
    EXPECT_LT(glm::distance(ring.Position, resting), 0.01f);
}

TEST_F(SoftBodyTest, APinnedRingHangsUntilItsPhysicsIsSwitched) {
    SoftBody& ring = BuildRing("", "kinematicPointIndex: 3");
    RunSeconds(1);
    EXPECT_NEAR(ring.Position.y, 4, 0.2f);

    ring.SetPhysicsEnable(false);
    // Added while physics is off, so the new point has to start without a working collider too, or
    // the overlap query would find it.
    ring.AddNewPoints(1);
    EXPECT_THAT(Physics::OverlapSphere(ring.Position, 2), testing::IsEmpty());
    ring.SetPhysicsEnable(true);
    RunSeconds(1);
    // Switching physics off and on does not restore the pin: the ring that hung at 4 now falls.
    EXPECT_LT(ring.Position.y, 0);

    const Vec3 before = Point(4).position();
    ring.CenteringTransform();
    // The transform moves to the measured centre while the points, its children, keep their world
    // places.
    EXPECT_NEAR(glm::distance(ring.GetTransform().Position(), ring.Position), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(Point(4).position(), before), 0, 1e-5f);
}

TEST_F(SoftBodyTest, TheSkinWrapsTheRingAsItGrowsUntilDeactivated) {
    SoftBody& ring =
        BuildRing("Skin: {MeshFilter: {}, MeshRenderer: {}, MicrobMeshUpdater: {intermediatesPerEdge: 4}}");
    IMeshUpdater& skin = Get<IMeshUpdater>("Skin");
    skin.Initialize();
    skin.SetPoints(ring.SoftPoints());
    RunFrames(1);
    // Taken by reference once: the skin rewrites this same mesh, so the growth below is visible
    // through it.
    const Mesh& mesh = *Get<MeshFilter>("Skin").GetMesh();
    // Four vertices for each of the 12 points make 48, plus two more. With 14 points there are 56
    // steps round the outline and two triangles for each, hence 336 indices.
    ASSERT_EQ(mesh.Vertices().size(), 50u);
    EXPECT_NEAR(glm::distance(mesh.Vertices()[0], Point(0).position() + Vec3(0.22f, 0, 0.225f)), 0, 1e-4f);
    EXPECT_NEAR(mesh.Normals().back().z, -1, 1e-4f) << "the near side faces the camera";

    ring.AddNewPoints(2);
    RunFrames(1);
    EXPECT_EQ(mesh.Triangles().size(), 12u * 28);
    skin.Deactivate();
    // A copy, since a reference would be compared with itself. The ring has no floor and goes on
    // falling during the ten frames, so a skin still at work would move.
    const std::vector<Vec3> last = mesh.Vertices();
    RunFrames(10);
    EXPECT_EQ(mesh.Vertices(), last);
}

}  // namespace
}  // namespace gobble::game
