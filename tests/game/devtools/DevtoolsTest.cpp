/*
 * Tests tools for developers: a tour that steps through levels and saves a picture of each,
 * helpers for ranges and segments, and components that merge, copy and convert meshes. The tour
 * needs a launched game and leaves PNG files in the data folder, which are decoded again to check
 * their size. The maths is called without any engine, while the mesh tools run on small scenes
 * with triangles made by hand.
 */
#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/scene/Engine.h"
#include "game/GameTest.h"
#include "game/devtools/MathBrisq.h"
#include "game/devtools/MeshTools.h"
#include "game/devtools/SceneGadgets.h"
#include "game/devtools/ScreenshotsController.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

using gadgets::Clock;
using gadgets::ShowFps;
using testing::ElementsAre;
using DevtoolsTest = GameTest;

// Opened as binary because a text stream may translate line endings on some platforms and so spoil
// the PNG bytes. The caller has to test the result before using it.
std::optional<Image> ReadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return Image::DecodePng(bytes.str());
}

TEST_F(DevtoolsTest, TheTourPhotographsEachLevelOfItsRangeAndStopsAtTheEndOfTheList) {
    // Set before Launch, so that the game starts with this list of three levels.
    gameConfig = R"("Levels": ["L_1a", "L_2a", "L_3a"])";
    Launch();
    ScreenshotsController& tour = *GameManager::Get<ScreenshotsController>();
    tour.ActivateOnStart = true;
    // Levels are numbered from 1 here but stored from 0: level 2 is display index 1, the picture
    // L_2a. The upper bound of 100 lies far beyond the list, so the tour ends at index 2, the last
    // entry.
    tour.FromLevel = 2;
    tour.ToLevel = 100;
    tour.Size = {2.5f, 3.5f};

    WaitForLevel();
    EXPECT_TRUE(tour.Active);
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 1);
    // The tour clears Active itself when it is through, and the pictures are read only after that.
    ASSERT_TRUE(RunUntil([&] { return !tour.Active; }, 30));

    EXPECT_FALSE(std::filesystem::exists(Engine::DataFolder() / "L_1a.png"));
    for (const char* name : {"L_2a.png", "L_3a.png"}) {
        const std::optional<Image> picture = ReadPicture(Engine::DataFolder() / name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 2);  // halves go to the even neighbour
        EXPECT_EQ(picture->height, 4);
    }
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 2);
}

TEST_F(DevtoolsTest, OnlyAPlainFileNameBecomesAPicturePath) {
    Launch();
    const ScreenshotsController& tour = *GameManager::Get<ScreenshotsController>();
    EXPECT_EQ(tour.PicturePath("L_7.png"), Engine::DataFolder() / "L_7.png");
    // An empty path stands for a refusal; a name with folders is not trimmed to its last part. The
    // backslash needs its own check, because std::filesystem takes it for a separator on Windows
    // but for an ordinary character elsewhere.
    for (const char* name : {"", "..", "../L_7.png", "levels/L_7.png", "/tmp/L_7.png", "..\\L_7.png"}) {
        EXPECT_TRUE(tour.PicturePath(name).empty()) << name;
    }
}

TEST(MathBrisqTest, MapsNumbersBetweenRanges) {
    struct Case {
        Vec2 first;
        float number;
        Vec2 other;
        bool isClamped;
        float expected;
    };
    // The two forms differ only in how the second range is written; both land on the same place.
    for (const Case& c : {
             // A reversed range counts downwards: 2 out of 10 in {200, 100} is 200 - 20 = 180.
             // Without clamping the line runs on, so 20 gives 100 + 2 * 100 = 300; with it, 20
             // stops at 200 and -5 at 100.
             Case{{0, 10}, 5, {100, 200}, false, 150},
             Case{{0, 10}, 5, {200, 100}, false, 150},
             Case{{0, 10}, 2, {200, 100}, false, 180},
             Case{{0, 10}, 20, {100, 200}, false, 300},
             Case{{0, 10}, 20, {100, 200}, true, 200},
             Case{{0, 10}, -5, {100, 200}, true, 100},
         }) {
        EXPECT_FLOAT_EQ(MathBrisq::GetAnalogNumOnOtherMassive_HightHight(c.first, c.number, c.other, c.isClamped),
                        c.expected);
        EXPECT_FLOAT_EQ(MathBrisq::GetAnalogNumOnOtherMassive_HightLow(c.first, c.number, c.other, c.isClamped),
                        c.expected);
    }
}

TEST(MathBrisqTest, LaysPointsAlongASegment) {
    // The vector starts with one foreign point to show that new ones are appended. The call
    // returns the number added, 3, while the size becomes 4.
    std::vector<Vec3> points{{9, 9, 9}};
    EXPECT_EQ(MathBrisq::GetArrPointsOnSegment(points, {0, 0, 0}, {1, 0, 0}, 0.4f), 3);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[2].x, 0.4f);
    // Points fall at 0, 0.4 and 0.8. The next would be at 1.2, past the end, and the end itself is
    // not added as an extra point.
    EXPECT_FLOAT_EQ(points[3].x, 0.8f);
    // A step of zero and a segment without length both add nothing and return 0.
    EXPECT_EQ(MathBrisq::GetArrPointsOnSegment(points, {0, 0, 0}, {1, 0, 0}, 0), 0);
    EXPECT_EQ(MathBrisq::GetArrPointsOnSegment(points, {1, 1, 0}, {1, 1, 0}, 0.4f), 0);
    EXPECT_EQ(points.size(), 4u);

    // Start and end coincide, so there is no direction to go in and the start comes back, whatever
    // the distance.
    EXPECT_EQ(MathBrisq::GetPointOnSegment(Vec3(1, 2, 0), Vec3(1, 2, 0), 3), Vec3(1, 2, 0));
    EXPECT_EQ(MathBrisq::GetPointOnSegment(0, 0, 0, 4, 1), Vec2(0, 1));
    // The angle is measured at the middle point and in radians; the arms may differ in length,
    // here 1 and 3.
    EXPECT_NEAR(MathBrisq::GetAngleFrom3Points({1, 0}, {0, 0}, {0, 3}), glm::pi<float>() / 2, 1e-6);
}

/// The mesh tools on plain objects.
class MeshToolsTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    // No normals are set here, though the merged mesh is expected to carry six.
    static std::shared_ptr<Mesh> Triangle() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
};

TEST_F(MeshToolsTest, CombiningMergesTheChildrenInWorldPlaceAndTakesOverTheFirstChildsParts) {
    LoadScene(R"(
Rock:
  position: [10, 0, 0]
  CompositeMeshes: {convex: true}
  children:
    Left: {position: [1, 0, 0], MeshFilter: {}, ShowFps: {deltaTime: 0.5}}
    Right: {position: [0, 2, 0], MeshFilter: {}}
)");
    Get<MeshFilter>("Rock/Left").SetMesh(Triangle());
    Get<MeshFilter>("Rock/Right").SetMesh(Triangle());

    Get<CompositeMeshes>("Rock").CombineChildMeshes();
    // Counts the children's filters even after they were switched off, and leaves out the one that
    // Rock itself has gained.
    EXPECT_EQ(Get<CompositeMeshes>("Rock").GetChildMesheFilters().size(), 2u);

    const std::shared_ptr<const Mesh> merged = Get<MeshFilter>("Rock").GetMesh();
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->Vertices().size(), 6u);
    // Vertices are in world coordinates: Left's second corner is 1 + 1 + 10 = 12 along x. Vertex 5
    // is Right's third corner, raised by its own 1 and the child's 2.
    EXPECT_EQ(merged->Vertices()[1], Vec3(12, 0, 0));
    EXPECT_EQ(merged->Vertices()[5], Vec3(10, 3, 0));
    // The second triangle's indices are shifted by the three vertices that come before it;
    // unshifted, both would draw Left.
    EXPECT_EQ(merged->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(merged->Normals().size(), 6u);

    EXPECT_TRUE(Object("Rock").GetComponent<MeshRenderer>());
    ASSERT_TRUE(Object("Rock").GetComponent<MeshCollider>());
    EXPECT_TRUE(Get<MeshCollider>("Rock").IsConvex());
    ASSERT_TRUE(Object("Rock").GetComponent<ShowFps>());
    // The component is taken over together with its values, not just created with defaults.
    EXPECT_FLOAT_EQ(Get<ShowFps>("Rock").deltaTime, 0.5f);
    EXPECT_FALSE(Object("Rock/Left").IsActive());
    EXPECT_FALSE(Object("Rock/Right").IsActive());
}

TEST_F(MeshToolsTest, CopyingRefusesAMissingOrMismatchedPair) {
    LoadScene("Thing: {ShowFps: {deltaTime: 2}, Clock: {}}");
    ShowFps& fps = Get<ShowFps>("Thing");
    // Both refusals leave the destination as it was and log one warning each, in the order of the
    // calls.
    ComponentExtensions::CopyComponent(nullptr, &fps);
    ComponentExtensions::CopyComponent(&Get<Clock>("Thing"), &fps);
    EXPECT_FLOAT_EQ(fps.deltaTime, 2);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("Source or Destination component is null.",
                                                       "Source and Destination components are not of the same type."));
}

TEST_F(MeshToolsTest, AConvertedMeshOutlivesItsGenerator) {
    LoadScene("Spike: {PyramidMesh: {width: 2}, GemformMeshConverter: {}}");
    // Read before converting, because the generator is gone afterwards and could no longer be
    // asked.
    const size_t vertexCount = Get<PyramidMesh>("Spike").GeneratedMesh()->Vertices().size();
    Get<GemformMeshConverter>("Spike").Convert();
    RunFrames(1);
    EXPECT_FALSE(Object("Spike").GetComponent<ProceduralMesh>());
    ASSERT_TRUE(Get<MeshFilter>("Spike").GetMesh());
    EXPECT_EQ(Get<MeshFilter>("Spike").GetMesh()->Vertices().size(), vertexCount);

    // A round trip through MeshData must bring back the same vertices and triangles in the same
    // order.
    const Mesh copy = MeshData::From(*Get<MeshFilter>("Spike").GetMesh()).ToMesh();
    EXPECT_EQ(copy.Vertices(), Get<MeshFilter>("Spike").GetMesh()->Vertices());
    EXPECT_EQ(copy.Triangles(), Get<MeshFilter>("Spike").GetMesh()->Triangles());
}

}  // namespace
}  // namespace gobble::game
