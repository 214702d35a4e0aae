/*
 * Cuts and refills pieces of sand and checks that their polygons, drawn mask, collider and visible
 * walls tell the same story. Shapes go in through the eraser, whose clipType decides between
 * adding and removing and stays set until it is changed; the tests then run frames before they
 * look at colliders, mask or drawn walls. Random shapes come from fixed seeds, so a failure can be
 * repeated. The default piece is 20 by 20 around the origin, while its blocks are addressed from
 * its lower left corner, hence the shifts by 10. The checksum test at the end stands apart and
 * needs no sand.
 */
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/sand/CRC32.h"
#include "game/sand/DestructibleTrunkFaceRenderer.h"
#include "game/sand/ExposedWalls.h"
#include "game/sand/SandTest.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DestructibleTrunkTest : public SandTest {
protected:
    // True if the cut changed any sand. It adds or removes according to the clipType last set on
    // the eraser.
    static bool CutTunnel(Vec2 begin, Vec2 end, float radius = 1) {
        return Eraser().CreateLongHole(begin, end, radius, 20, false, false, false);
    }

    static void ApplyRandomShape(RandomStream& random) {
        // Reaches one unit beyond the sand on each side, so shapes also cross its border or miss
        // it in part.
        const Vec2 at(random.Range(-11.0f, 11.0f), random.Range(-11.0f, 11.0f));
        const float size = random.Range(0.3f, 2.0f);
        const float angle = random.Range(0.0f, 360.0f);
        Eraser().clipType = random.Value() < 0.5f ? ClipType::Add : ClipType::Sub;
        switch (random.Range(0, 6)) {
            case 0: return Eraser().CreateHole(at, size, 20, false, false, false);
            case 1: return Eraser().CreateCircleSegmentHole(at, size, 28, angle, 360);
            case 2: return Eraser().CreateCircleSegmentHole(at, size, 20, angle, random.Range(20.0f, 350.0f));
            case 3: return Eraser().CreateRectangleHole(at, 2 * size, size, angle);
            case 4: return Eraser().CreateTriangleHole(at, size, 2 * size, angle);
            default: CutTunnel(at, at + 4.0f * random.InsideUnitCircle(), size / 2);
        }
    }

    static float DrawnWallLength() {
        const std::vector<Vec3>& corners = Get<MeshFilter>("EdgeVisual").GetMesh()->Vertices();
        float length = 0;
        // A wall has four corners in a row, and corners 0 and 2 are its two ends at the same
        // depth, so their distance is the wall's length.
        for (size_t i = 0; i < corners.size(); i += 4) length += glm::distance(corners[i], corners[i + 2]);
        return length;
    }

    /// Whether a wall of the point's block, its border included, comes this near.
    static bool IsNearWall(Vec2 local, float distance) {
        // The point is in block units, so its fraction is the place within the cell, and the
        // smallest of the four distances is the one to the cell's border.
        const Vec2 inCell = glm::fract(local);
        if (std::min({inCell.x, inCell.y, 1 - inCell.x, 1 - inCell.y}) < distance) return true;
        const DestructibleBlock& block = Piece().Block(local);
        // Six indices make one wall, and the first two name its two ends. The clamp keeps the
        // nearest point on the wall itself and not on the line beyond it.
        for (size_t i = 0; i < block.subTriangles.size(); i += 6) {
            const Vec2 from = block.subVertices[block.subTriangles[i]];
            const Vec2 way = Vec2(block.subVertices[block.subTriangles[i + 1]]) - from;
            const Vec2 nearest = from + way * Clamp01(glm::dot(local - from, way) / glm::dot(way, way));
            if (glm::distance(local, nearest) < distance) return true;
        }
        return false;
    }

    /// By a ray that runs to the right.
    static int WallsCrossed(Vec2 from, float length) {
        constexpr float kStepThrough = 1e-4f;
        int count = 0;
        // Each round goes to the next wall and a hair past it, so that the following ray does not
        // start on the same wall. With one wall 0.3 ahead and a length of 0.8, the way becomes
        // 0.3001 and counts one; the next ray runs beyond 0.8 and ends the loop.
        for (float way = 0; (way += FreeWay(from + Vec2(way, 0), {1, 0}) + kStepThrough) < length;) ++count;
        return count;
    }
};

TEST_F(DestructibleTrunkTest, PolygonsMaskAndColliderAgreeAfterThousandsOfShapes) {
    LoadSand();
    RandomStream random(7);
    for (int i = 0; i < 3000; ++i) {
        ApplyRandomShape(random);
        if (i % 50 == 0) RunFrames(2);
    }
    RunFrames(2);
    const Image mask = Get<DestructibleTrunkFaceRenderer>("Sand").GetRenderTexture()->Read();

    // Within one cell, a ray crosses an odd number of walls just when exactly one of its ends is in sand.
    int sandy = 0;
    int open = 0;
    for (int i = 0; i < 6000; ++i) {
        const Vec2 local(random.Range(0.0f, 19.99f), random.Range(0.0f, 19.99f));
        const Vec2 other(std::floor(local.x) + random.Value(), local.y);
        // The ray runs to the right, so the other end has to lie there. Points close to a wall are
        // left out because the mask has limited resolution: 1024 texels over 20 blocks are 51.2
        // per block, so 0.04 is about two texels.
        if (other.x <= local.x || IsNearWall(local, 0.04f) || IsNearWall(other, 0.04f)) continue;
        const bool hasSand = HasSand(local - 10.0f);
        ++(hasSand ? sandy : open);
        const IVec2 texel = local / 20.0f * 1024.0f;
        EXPECT_EQ(mask.At(texel.x, texel.y).r > 127, hasSand) << local.x << ", " << local.y;
        EXPECT_EQ(WallsCrossed(local - 10.0f, other.x - local.x) % 2 == 1, hasSand != HasSand(other - 10.0f))
            << local.x << ", " << local.y;
    }
    // Guards against a sand that ended up nearly full or nearly empty, where the checks above
    // would prove little.
    EXPECT_GT(std::min(sandy, open), 400);
}

TEST_F(DestructibleTrunkTest, WallsRebuiltWhereTheyChangedMatchWallsBuiltAfresh) {
    LoadSand();
    RandomStream random(11);
    const auto corners = [](const Mesh& mesh) {
        std::vector<std::array<float, 6>> found;
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            const Vec3 at = mesh.Vertices()[i];
            const Vec3 normal = mesh.Normals()[i];
            found.push_back({at.x, at.y, at.z, normal.x, normal.y, normal.z});
        }
        // The order of walls depends on how the mesh was built, so the corners are sorted and only
        // their set is compared, with exact values.
        std::ranges::sort(found);
        return found;
    };
    for (int i = 0; i < 300; ++i) {
        ApplyRandomShape(random);
        // Several shapes gather between frames, so one rebuild has to cover more than one changed
        // place.
        if (i % 7 == 0) RunFrames(1);
    }
    RunFrames(1);
    const Mesh afresh = BuildExposedWalls(Piece(), 0.9f, IVec2(0), IVec2(Piece().resolutionX, Piece().resolutionY));
    // Two empty meshes would match as well, so there must be enough walls to compare.
    ASSERT_GT(afresh.Vertices().size(), 1000u);
    EXPECT_EQ(corners(*Get<MeshFilter>("EdgeVisual").GetMesh()), corners(afresh));
}

TEST_F(DestructibleTrunkTest, AWholeTurnLeavesNoBladeOfSandAlongItsSeam) {
    LoadSand();
    RandomStream random(3);
    for (int i = 0; i < 200; ++i) {
        Eraser().clipType = ClipType::Add;
        // Fills the middle up again for each round. The square reaches 6 from the origin and the
        // circle at most 2 + 2.3 = 4.3, so no trace of the last round is left in its way.
        Eraser().CreateRectangleHole({0, 0}, 12, 12, 0);
        Eraser().clipType = ClipType::Sub;
        const Vec2 center = 2.0f * random.InsideUnitCircle();
        // Even rounds put the seam at angle 0, odd ones at a random angle. The probe below is 2.2,
        // a little smaller than the circle, so it does not touch the rim.
        Eraser().CreateCircleSegmentHole(center, 2.3f, 28, i % 2 * random.Range(0.0f, 360.0f), 360);
        RunFrames(2);
        ASSERT_THAT(Physics::OverlapSphere({center, 0}, 2.2f), testing::IsEmpty()) << i;
    }
}

TEST_F(DestructibleTrunkTest, AHoleThatEndsJustShortOfTheEdgeLeavesNoInvisibleLid) {
    LoadSand();
    // The hole's top is at 9.99997, just under the edge at 10, and its floor at 5.99997. A ray
    // from 12 must fall 6 to that floor; a leftover lid would stop it after 2.
    Eraser().CreateRectangleHole({0, 7.99997f}, 3, 4, 0);
    RunFrames(2);
    EXPECT_NEAR(FreeWay({0.2f, 12}, {0, -1}), 6, 0.001f);
}

TEST_F(DestructibleTrunkTest, OnlyAClipThatChangesSandCounts) {
    LoadSand();
    EXPECT_FALSE(CutTunnel({-30, 0}, {-12, 0}));
    EXPECT_FALSE(CutTunnel({0, 12}, {0, 30}));
    EXPECT_FALSE(CutTunnel({0, 0}, {0, 0}));
    EXPECT_FALSE(CutTunnel({0, 0}, {NAN, 0}));
    EXPECT_FALSE(CutTunnel({0, 0}, {1e30f, 0}));

    EXPECT_TRUE(CutTunnel({-4, 0.3f}, {4, 0.3f}, 1.4f));
    EXPECT_TRUE(Piece().UpdateEdgeMesh());
    // Lies wholly inside the wider tunnel just cut, so there is no sand left to change and no
    // walls to update.
    EXPECT_FALSE(CutTunnel({-2, 0.3f}, {2, 0.3f}));
    EXPECT_FALSE(Piece().UpdateEdgeMesh());
}

TEST_F(DestructibleTrunkTest, EveryPieceIsCutAndOneThatIsGoneStopsNothing) {
    LoadSand(R"(
Left: {template: templates/sand/Sand.yaml, position: [-3, 0], scale: [2, 2]}
Right: {template: templates/sand/Sand.yaml, position: [3, 0], scale: [4, 8]}
)");
    EXPECT_NEAR(FreeWay({-3.2f, 5}, {0, -1}), 4, 0.001f);
    // The left piece spans -1 to 1 in height and vanishes entirely under a radius of 2; the right
    // one spans -4 to 4 and keeps sand above and below the tunnel.
    CutTunnel({-4, 0}, {8, 0}, 2);
    RunFrames(2);
    EXPECT_EQ(FreeWay({-20, 0.2f}, {1, 0}), 100);
    EXPECT_THAT(Piece().GetMesh().Vertices(), testing::IsEmpty());

    Eraser().clipType = ClipType::Add;
    Eraser().CreateHole({-3, 0}, 3, 20, false, false, false);
    RunFrames(2);
    // From -20 to the left piece's border at -4 is 16.
    EXPECT_NEAR(FreeWay({-20, 0.2f}, {1, 0}), 16, 0.001f) << "added sand stays within the piece";
}

TEST_F(DestructibleTrunkTest, TheScaleCountsBlocksAndTheShiftIgnoresTheirSize) {
    LoadSand("Sand: {template: templates/sand/Sand.yaml, scale: [20.7, 10], DestructibleTrunk: {blockSize: 0.5}}");
    // The scale of 20.7 by 10 gives 20 by 10 whole blocks, which at 0.5 each are 10 by 5. The
    // position is shifted by half the number of blocks, 10 and 5, and by half the depth of 0.9.
    EXPECT_EQ(Vec2(Piece().width, Piece().height), Vec2(10, 5));
    EXPECT_EQ(Piece().GetTransform().Position(), Vec3(-10, -5, -0.45f));
    EXPECT_EQ(Object("EdgeVisual").tag, "Sand");

    const Mesh& walls = Piece().GetMesh();
    // Each of the 20 * 10 blocks has four corners at two depths, which makes 8 vertices, and four
    // walls of 6 indices. The second block therefore starts at index 24 with vertex 8.
    ASSERT_EQ(walls.Vertices().size(), 200u * 8);
    EXPECT_EQ(walls.Vertices()[1], Vec3(0, 0.5f, 0.9f));
    const auto secondBlock = walls.Triangles().begin() + 24;
    EXPECT_THAT(std::vector(secondBlock, secondBlock + 6), ElementsAre(8, 10, 9, 10, 11, 9));
}

TEST_F(DestructibleTrunkTest, OnlyWallsThatFaceOpenAirAreDrawn) {
    LoadSand();
    EXPECT_NEAR(DrawnWallLength(), 80, 0.01f);
    Eraser().CreateRectangleHole({0.25f, 0}, 3, 2, 0);  // its roof and floor lie on the borders of blocks
    Eraser().CreateRectangleHole({5, 5}, 3, 2, 30);
    RunFrames(1);
    // The outline gives 4 * 20 = 80, and each 3 by 2 hole adds its own outline of 10, turned or
    // not.
    EXPECT_NEAR(DrawnWallLength(), 100, 0.01f);
}

TEST_F(DestructibleTrunkTest, ABlockSizeOfZeroIsRefused) {
    const auto load = [&] {
        LoadSand("Sand: {template: templates/sand/Sand.yaml, DestructibleTrunk: {blockSize: 0}}");
    };
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("blockSize")));
}

TEST(CRC32, GivesTheStandardCheckValueAlsoInInstalments) {
    const auto bytes = [](std::string_view text) { return std::as_bytes(std::span(text)); };
    EXPECT_EQ(CRC32::Compute(bytes("123456789")), 0xCBF43926);
    // Read from the inside out: five bytes, then four that continue from that result, then none,
    // which leaves the value as it was.
    EXPECT_EQ(CRC32::Compute({}, CRC32::Compute(bytes("6789"), CRC32::Compute(bytes("12345")))), 0xCBF43926);
    EXPECT_EQ(CRC32::Compute({}), 0u);
}

}  // namespace
}  // namespace gobble::game
