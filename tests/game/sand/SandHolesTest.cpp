/*
 * Loads sand together with marker objects that cut holes in it, then measures each hole with rays
 * against the sand's colliders. A table of cases covers the forms and their options, and the tests
 * after it cover wave settings that must be refused and the boulders set round a hole.
 */
#include "game/sand/SandTest.h"

namespace gobble::game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct MarkerCase {
    std::string name;
    std::string marker;
    Vec2 from;
    Vec4 reach;  // of the hole from there: left, right, down, up
    // Whether the marker's object is still in the scene after the cut, as it is when it also has a
    // body, a collider or a mesh, or is locked.
    bool stays = false;
};

// GoogleTest finds this by its name and uses it to print a case. The suite takes its test names
// from the same text, so names must be unique and fit for an identifier.
void PrintTo(const MarkerCase& test, std::ostream* out) {
    *out << test.name;
}

class SandHoleTest : public SandTest, public testing::WithParamInterface<MarkerCase> {};

TEST_P(SandHoleTest, CutsItsHoleAndStaysOnlyIfItIsMoreThanAStencil) {
    const MarkerCase& test = GetParam();
    LoadSand(kPiece + ("Marker: {" + test.marker + "}"));
    // In the order of the components of reach, which the loop reads by the same index.
    const std::array<Vec2, 4> directions = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (int i = 0; i < 4; ++i) {
        // The shift of 0.001 moves the ray off the exact axis and is far below the tolerance of
        // 0.02.
        EXPECT_NEAR(FreeWay(test.from + 0.001f, directions[i]), test.reach[i], 0.02f) << "direction " << i;
    }
    EXPECT_EQ(static_cast<bool>(Scenes::FindObject("Marker")), test.stays);
}

// The reaches follow from the sizes. Radius gives 2 + 0.5 = 2.5, but 2 / 2 + 0.5 = 1.5 without
// DoubleRadius. HalfDisc, seen 3 from the centre of a disc of radius 5, reaches 4 up and down.
// Tunnel has round ends, so along its length it gets 6 / 2 + 1.5 = 4.5. In SideWaves the chosen
// sides gain 1 - 0.25 on a half size of 2, which makes 2.75.
const std::vector<MarkerCase> kMarkers = {
    {"Radius", "scale: 2, CircleHole: {AddToRadius: 0.5}", {0, 0}, Vec4(2.5f)},
    {"Diameter",
     "scale: 2, CircleHole: {AddToRadius: 0.5, DoubleRadius: false, AddToPosition: [3, 0]}",
     {3, 0},
     Vec4(1.5f)},
    {"AroundBody", "CircleHole: {}, RigidBody: {isKinematic: true}", {0, 0}, Vec4(1), true},
    {"Locked", "scale: 3, CircleHole: {Lock: true}", {0.5f, 0.5f}, Vec4(0.5f), true},
    {"HalfDisc", "template: templates/sand/DomeHole.yaml, scale: 5, rotation: 90", {-3, 0}, {2, 3, 4, 4}},
    {"OffsetRectangle", "scale: [4, 2], RectSandHole: {CenterOffset: [0.5, 0]}", {2, 0}, {2, 2, 1, 1}},
    {"AroundCollider",
     "scale: 2, BoxCollider: {size: [2, 1]}, RectSandHole: {AddToSize: 1}",
     {0, 0},
     {2.5f, 2.5f, 1.5f, 1.5f},
     true},
    {"AroundChamferBox",
     "rotation: 90, ChamferBoxMesh: {width: 4}, BoxCollider: {}, RectSandHole: {}",
     {0, 0},
     {0.5f, 0.5f, 2, 2},
     true},
    {"Triangle", "scale: [4, 2], TriangleSandHole: {AddToSize: 3}", {0, 0}, Vec4(1)},
    {"AroundPyramid", "PyramidMesh: {width: 3}, TriangleSandHole: {AddToSize: 3}", {0, 0}, {1.5f, 1.5f, 2, 2}, true},
    {"Tunnel",
     "template: templates/sand/TunnelHole.yaml, scale: [6, 1.5], rotation: 90",
     {0, 0},
     {1.5f, 1.5f, 4.5f, 4.5f}},
    {"SideWaves",
     "scale: [4, 4], RectSandHole: {WaveData: .}, WaveData: {SideWaves: true, Up: true, Left: true, HoleRadius: 1, "
     "OffsetInside: 0.25, StepFactor: 2}",
     {0, 0},
     {2.75f, 2, 2, 2.75f}},
    {"CenterWaves",
     "scale: [6, 2], RectSandHole: {WaveData: .}, WaveData: {CenterWaves: true, AddToDiametr: 1}",
     {0, 0},
     {4.5f, 3, 1.5f, 1.5f}},
};
INSTANTIATE_TEST_SUITE_P(, SandHoleTest, testing::ValuesIn(kMarkers), testing::PrintToStringParamName());

using SandHolesTest = SandTest;

TEST_F(SandHolesTest, AWaveStepOfZeroIsRefused) {
    // Wrapped in a lambda because the matcher has to make the call itself to catch what it throws.
    const auto load = [&] { LoadSand("Hole: {template: templates/sand/CloudHole.yaml, WaveData: {StepFactor: 0}}"); };
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("StepFactor")));
}

TEST_F(SandHolesTest, CenterWavesWithoutARadiusAreAnErrorAndNotAnEndlessRow) {
    // The height of 2 and the addition of -2 leave waves of diameter 0, so a row of them would
    // never advance. Loading goes on, and the error is logged under the object's name.
    LoadSand("Hole: {template: templates/sand/BurrowHole.yaml, scale: [6, 2], WaveData: {AddToDiametr: -2}}");
    EXPECT_THAT(TakeLog(LogType::Exception), testing::ElementsAre(HasSubstr("Hole: waves")));
}

TEST_F(SandHolesTest, BouldersRingTheirHole) {
    LoadSand("Ring: {children: {Hole: {template: templates/sand/BoulderHole.yaml, scale: 2}}}");
    const Transform& ring = Object("Ring").GetTransform();
    // The boulders are counted under the hole's parent. The count is asserted because the last one
    // is then fetched by its index.
    ASSERT_EQ(ring.ChildCount(), 16);
    EXPECT_LT(glm::distance(ring.Child(0).Position(), Vec3(-1.525f, -1.525f, 0)), 1e-4f);
    EXPECT_LT(glm::distance(ring.Child(15).Position(), Vec3(1.525f, 1.475f, 0)), 1e-4f);
}

}  // namespace
}  // namespace gobble::game
