/*
 * Checks the geometry behind the holes without starting the engine: outlines, the test for nearby
 * blocks, triangulation and the conversion to whole numbers. Outlines are held in integer units of
 * 0.00001, which is why points are converted back before they are compared.
 */
#include <gmock/gmock.h>

#include "game/sand/HoleShape.h"
#include "game/sand/Triangulate.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares only the landmarks given, by index, so the start and the direction of an outline are
// checked along with its form. The count is asserted first because the indexes rely on it.
void ExpectPoints(const HoleShape& shape, size_t count, const std::map<int, Vec2>& points) {
    ASSERT_EQ(shape.GetVertices().size(), count);
    for (const auto& [index, point] : points) {
        EXPECT_LT(glm::distance(Vec2(VectorEx::ToVector3f(shape.GetVertices()[index])), point), 1e-4f) << index;
    }
}

TEST(HoleShape, OutlinesRunThroughTheirLandmarksInOrder) {
    HoleShape shape;
    shape.BuildCircle({2, 3}, 1, 20);
    ExpectPoints(shape, 20, {{0, {2, 2}}, {5, {1, 3}}, {10, {2, 4}}});
    // An outline of 20 corners without holes splits into 20 - 2 = 18 triangles of three indexes
    // each.
    EXPECT_EQ(shape.GetMesh().Triangles().size(), 18u * 3);

    shape.BuildCapsule({0, 0}, {1, 0}, 1, 20);
    ExpectPoints(shape, 22, {{0, {0, -1}}, {5, {-1, 0}}, {10, {0, 1}}, {11, {1, 1}}, {16, {2, 0}}, {21, {1, -1}}});

    shape.BuildSector({0, 0}, 2, 20, 90, 180);
    // Of 20 steps to a full turn, 180 degrees take 10, which makes 11 points on the arc, and the
    // centre comes first.
    ExpectPoints(shape, 12, {{0, {0, 0}}, {1, {0, -2}}, {6, {-2, 0}}, {11, {0, 2}}});

    shape.BuildRectangle({0, 0}, {4, 2}, 90);
    // The lower left corner (-2, -1) turned by 90 degrees anticlockwise becomes (1, -2), the first
    // point.
    ExpectPoints(shape, 4, {{0, {1, -2}}, {1, {1, 2}}, {2, {-1, 2}}, {3, {-1, -2}}});

    shape.BuildTriangle({1, 0}, {4, 2}, 180);
    ExpectPoints(shape, 3, {{0, {3, 1}}, {1, {-1, 1}}, {2, {1, -1}}});
}

TEST(HoleShape, BlocksPassWithinAMarginOfTheLineOrTheBox) {
    HoleShape shape;
    shape.BuildCapsule({0, 0}, {1, 0}, 1, 20);
    EXPECT_TRUE(shape.CheckBlockOverlapping({0, 2.9f}, 1));
    EXPECT_FALSE(shape.CheckBlockOverlapping({0, 3}, 1));

    shape.BuildCircle({0, 0}, 1, 20);
    // The circle is tested as a box: 1.4 on both axes passes, being below the radius of 1 plus
    // half a block, although the point lies 1.98 from the centre.
    EXPECT_TRUE(shape.CheckBlockOverlapping({1.4f, -1.4f}, 1));
    EXPECT_FALSE(shape.CheckBlockOverlapping({1.5f, 0}, 1));
}

TEST(HoleShape, WhatCannotBeBuiltIsEmptyAndTouchesNothing) {
    // Among these, a sector of 10 degrees is narrower than one step of 360 / 20 = 18, and a radius
    // of 1e20 becomes 1e25 units, beyond 64 bits.
    const std::vector<std::function<void(HoleShape&)>> builds = {
        [](HoleShape& shape) { shape.BuildCapsule(Vec2(0), Vec2(0), 1, 20); },
        [](HoleShape& shape) { shape.BuildCapsule(Vec2(0), Vec2(INFINITY), 1, 20); },
        [](HoleShape& shape) { shape.BuildSector(Vec2(0), 1, 20, 0, 10); },
        [](HoleShape& shape) { shape.BuildSector(Vec2(0), 1, 20, 0, INFINITY); },
        [](HoleShape& shape) { shape.BuildCircle(Vec2(0), 1, 0); },
        [](HoleShape& shape) { shape.BuildCircle(Vec2(0), 1e20f, 20); },
        [](HoleShape& shape) { shape.BuildRectangle(Vec2(0), Vec2(1), NAN); },
    };
    for (const auto& build : builds) {
        HoleShape shape;
        // A good shape is built first, so that a refused build must also clear what was there
        // before.
        shape.BuildCircle(Vec2(0), 1, 20);
        build(shape);
        EXPECT_THAT(shape.GetVertices(), IsEmpty());
        EXPECT_THAT(shape.GetMesh().Triangles(), IsEmpty());
        EXPECT_FALSE(shape.CheckBlockOverlapping(Vec2(0), 1));
    }
}

TEST(Triangulate, SkipsEarsThatHoldAnotherCornerAndRefusesAnticlockwiseOutlines) {
    const std::vector<Vec3> dart = {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}, {2, 1, 0}};
    // Corner 3 lies inside the triangle of corners 0, 1 and 2, so corner 1 cannot be cut off
    // first. Corner 2 goes instead, and the rest is one triangle.
    EXPECT_THAT(Triangulate::Execute(dart), ElementsAre(1, 2, 3, 1, 3, 0));
    const std::vector<Vec3> anticlockwise = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_THAT(Triangulate::Execute(anticlockwise), IsEmpty());
}

TEST(VectorEx, TruncatesTowardZeroAndSurvivesInfinity) {
    // -0.000004 is -0.4 units, which truncates to 0 where rounding down would give -1.
    EXPECT_EQ(VectorEx::ToVector2i({-0.000004f, 1.5f}), IntPoint(0, 150000));
    EXPECT_EQ(VectorEx::ToInteger(INFINITY), std::numeric_limits<int64_t>::min());
}

}  // namespace
}  // namespace gobble::game
