/*
 * Draws small scenes and compares single pixels, or counts of pixels, with what geometry and
 * blending predict. A test loads a scene as text, changes components in place and captures again,
 * so that one picture differs from the last by a single cause. Points are mostly given in units of
 * the plane z = 0 and turned into pixels by the base fixture's helper. Some tests also read the
 * error log or the current GL context, to show when work is done and how failures are told.
 */
#include <SDL_video.h>

#include "RenderTest.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace gobble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, CameraConversionsAgreeWithThePicture) {
    LoadScene("Dot: {position: [3, -2, 4], SpriteRenderer: {sprite: white.svg, size: 0.6}}");
    Screen::SetSize(120, 260);
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetEulerAngles({10, 5, 20});

    // The result carries depth in z, without which ScreenToWorld could not find the way back to
    // one point.
    const Vec3 screen = camera.WorldToScreen({3, -2, 4});
    EXPECT_THAT(Graphics::Capture().At(screen.x, screen.y), IsRgb(255, 255, 255));
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), Vec3(3, -2, 4)), 1e-3f);
    // The eye is at z = -10, so the dot is (3, -2, 14) away from it. Turning the camera leaves
    // that length alone, and the ray must start at the eye with a direction of length one to
    // arrive there.
    EXPECT_LT(glm::distance(camera.ScreenRay(screen).PointAt(glm::length(Vec3(3, -2, 14))), Vec3(3, -2, 4)), 1e-3f);
}

TEST_F(GraphicsTest, SeeThroughThingsSortByLayerThenOrderThenDistanceAndSolidsHideThem) {
    LoadScene(R"(
A: {SpriteRenderer: {sprite: white.svg, size: 8, color: "#ff0000"}}
B: {SpriteRenderer: {sprite: white.svg, size: 8, color: "#00ff0080"}}
Block: {position: [2, 0, -2], MeshFilter: {shape: Cube}, MeshRenderer: {material: {shader: shaders/lit.glsl, color: "#0000ff"}}}
)");
    // Takes a new picture at each call, so every check sees the change made just before it.
    const auto middle = [] { return At(Graphics::Capture(), 0, 0); };
    SpriteRenderer& a = Get<SpriteRenderer>("A");
    // Half-clear green over red: 255 * (1 - 128 / 255) = 127 red and 128 green. Equal layer, order
    // and distance leave the hierarchy to decide, and B comes later.
    EXPECT_THAT(middle(), IsRgb(127, 128, 0)) << "hierarchy order";
    a.GetTransform().SetPosition({0, 0, -1});
    EXPECT_THAT(middle(), IsRgb(255, 0, 0)) << "nearer";
    // B is now farther away than A yet drawn over it, which works only if see-through things do
    // not hide each other by depth.
    a.sortingOrder = -1;
    EXPECT_THAT(middle(), IsRgb(127, 128, 0)) << "order beats distance";
    a.sortingLayer = SortingLayer::Foreground;
    EXPECT_THAT(middle(), IsRgb(255, 0, 0)) << "layer beats order";
    // The cube's front is at z = -2.5, 7.5 from the eye, where the line of sight through 2.7
    // passes x = 2.7 * 0.75 = 2.03, inside the cube's 1.5 to 2.5.
    EXPECT_THAT(At(Graphics::Capture(), 2.7f, 0), IsRgb(0, 0, 255)) << "a nearer solid hides any layer";
    a.SetEnabled(false);
    EXPECT_THAT(middle(), IsRgb(0, 128, 0));
}

TEST_F(GraphicsTest, MaskIsPaintedInOrderWithoutAContextUntilItIsShown) {
    LoadScene(R"(
Back: {position: [0, 0, 1], SpriteRenderer: {sprite: white.svg, size: 30, color: "#0000ff"}}
Face: {scale: [16, 8], MeshFilter: {shape: Quad}, MeshRenderer: {material: {shader: shaders/masked.glsl, color: "#ffff00"}}}
)");
    const auto mask = std::make_shared<RenderTexture>(256, 256);
    mask->Clear(kWhite);
    Get<MeshRenderer>("Face").OwnMaterial().textures["_MaskTex"] = mask;
    Material brush{.shader = Assets::Load<Shader>("shaders/mask_brush.glsl")};
    // The same low corner and size as the face, which spans -8 to 8 and -4 to 4, so strokes can be
    // given in the scene's units.
    brush.vectors["_ScaleOffset"] = {-8, -4, 16, 8};
    Mesh mesh = MeshShapes::Quad();  // one mesh for every stroke, refilled each time
    const auto paint = [&](Vec2 low, Vec2 high, int firstPass) {
        mesh.SetVertices({{low, 0}, {high.x, low.y, 0}, {low.x, high.y, 0}, {high, 0}});
        // Each stroke takes two passes, one after the other. The pair from 0 cuts the face away
        // and the pair from 2 brings it back.
        mask->Draw(mesh, brush, firstPass);
        mask->Draw(mesh, brush, firstPass + 1);
    };
    paint({1, 1}, {7, 3}, 0);
    // Overlaps the first stroke from x = 5 to 7. Carried out in the other order, the strokes would
    // leave (6, 2) cut away.
    paint({5, 0}, {8, 4}, 2);
    RunFrames(3);
    // No context is current, so the strokes are still waiting. They must hold the vertices they
    // were given, since the shared mesh has been refilled in between.
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);

    Image image = Graphics::Capture();
    EXPECT_THAT(At(image, 3, 2), IsRgb(0, 0, 255));
    // (6, 2) was cut and restored; the other two mirror the hole at (3, 2) and would be blue if
    // the mask were turned over.
    for (const Vec2& sand : {Vec2(6, 2), Vec2(3, -2), Vec2(-3, 2)}) {
        EXPECT_THAT(At(image, sand.x, sand.y), IsRgb(255, 255, 0));
    }
    // A stroke made after the mask has been shown must add to it and keep the earlier hole.
    paint({-4, -3}, {-2, -1}, 0);
    image = Graphics::Capture();
    EXPECT_THAT(At(image, -3, -2), IsRgb(0, 0, 255));
    EXPECT_THAT(At(image, 3, 2), IsRgb(0, 0, 255));
}

TEST_F(GraphicsTest, DrawsThatPileUpAreCarriedOutAndNotLost) {
    RenderTexture texture(16, 16);
    const Material red{.shader = Assets::Load<Shader>("shaders/unlit.glsl"), .color = {1, 0, 0, 1}};
    texture.Draw(MeshShapes::Quad(), red, 0);
    Mesh ballast;
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds of 100,000 vertices make two million that wait to be drawn. All lie on one
        // point, so they cover no pixel and only add weight.
        ballast.SetVertices(std::vector<Vec3>(100'000));
        texture.Draw(ballast, red, 0);
    }
    // Nothing has asked for the picture yet, so a current context means the pile itself caused the
    // drawing. The red quad, first in the queue, must still be there.
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_THAT(texture.Read().At(8, 8), IsRgb(255, 0, 0));
    EXPECT_THAT(texture.Read().At(1, 1), IsRgb(0, 0, 0));
}

TEST_F(GraphicsTest, MaterialsTileAndDoNotLeakIntoEachOther) {
    WriteAsset("plain.yaml", "shader: shaders/lit.glsl");
    LoadScene(R"(
Tiled:
  position: [0, 5]
  scale: 8
  MeshFilter: {shape: Quad}
  MeshRenderer: {material: {shader: shaders/lit.glsl, textures: {_MainTex: corners.svg}, textureScales: {_MainTex: [2, 1]}}}
Changed: {position: [-5, -5], scale: 4, MeshFilter: {shape: Quad}, MeshRenderer: {material: plain.yaml}}
Mirrored: {position: [5, -5], scale: [-4, 4], MeshFilter: {shape: Quad}, MeshRenderer: {material: plain.yaml}}
)");
    // Both lower quads name plain.yaml. Colouring one must not reach the other, which stays white.
    Get<MeshRenderer>("Changed").SetColor({1, 0, 1, 1});
    const Image image = Graphics::Capture();
    // The quad spans x from -4 to 4 and repeats its picture twice, so each copy is 4 wide. That
    // puts red at -3, green at -1 and red again at 1, with blue below y = 5.
    EXPECT_THAT(At(image, -3, 7), IsRgb(255, 0, 0));
    EXPECT_THAT(At(image, -1, 7), IsRgb(0, 255, 0));
    EXPECT_THAT(At(image, 1, 7), IsRgb(255, 0, 0));
    EXPECT_THAT(At(image, 1, 3), IsRgb(0, 0, 255));
    EXPECT_THAT(At(image, -5, -5), IsRgb(255, 0, 255));
    // A negative scale reverses the winding of the triangles; the quad must still be drawn and lit
    // from the front.
    EXPECT_THAT(At(image, 5, -5), IsRgb(255, 255, 255));
}

TEST_F(GraphicsTest, GeneratedMeshesAreLitSmoothEdgedAndRebuilt) {
    LoadScene(R"(
Spike: {position: [0, 5], PyramidMesh: {width: 6, height: 6, length: 0.01}, MeshRenderer: {material: {shader: shaders/lit.glsl}}}
Box: {position: [0, -5, 1], ChamferBoxMesh: {width: 8, height: 4, length: 2, chamfer: 0.8}, MeshRenderer: {material: {shader: shaders/lit.glsl}}}
)");
    // Hidden so that the shades on its rounded edges are not counted among the spike's blended
    // pixels.
    Object("Box").SetActive(false);
    Image image = Graphics::Capture();
    // The spike is 6 wide at y = 2 and comes to a point at y = 8: x = 2 is within the half width
    // of 2.75 at y = 2.5 but not within 0.25 at y = 7.5.
    EXPECT_THAT(At(image, 2, 2.5f), IsRgb(255, 255, 255));
    EXPECT_THAT(At(image, 2, 7.5f), IsRgb(0, 0, 0));
    EXPECT_GT(Count(image, testing::Not(testing::AnyOf(IsRgb(0, 0, 0), IsRgb(255, 255, 255)))), 60) << "blended edges";

    Object("Box").SetActive(true);
    image = Graphics::Capture();
    EXPECT_THAT(At(image, 2.5f, -5), IsRgb(255, 255, 255));
    // The box reaches x = 4 and its chamfer takes the last 0.8, so the flat front ends at 3.2 and
    // 3.65 lies on the curve.
    EXPECT_LT(At(image, 3.65f, -5).r, 230) << "the rounded edge turns from the light";
    Get<ChamferBoxMesh>("Box").width = 2;
    // Makes the mesh again from the changed field. A width of 2 ends at x = 1, so 2.5 is bare.
    Get<ChamferBoxMesh>("Box").Rebuild();
    EXPECT_THAT(At(Graphics::Capture(), 2.5f, -5), IsRgb(0, 0, 0));
}

TEST_F(GraphicsTest, ComputedNormalsPointOutOfEveryShape) {
    for (Mesh mesh : {MeshShapes::Cylinder(), MeshShapes::Box({3, 2, 1}, 0.2f), MeshShapes::Sphere()}) {
        // A copy, taken before the next line overwrites the mesh's own normals.
        const std::vector<Vec3> exact = mesh.Normals();
        mesh.RecalculateNormals();
        int wrong = 0;
        // A dot product under 0.9 means more than about 26 degrees apart, which leaves room for
        // flat facets standing in for curves.
        for (std::size_t i = 0; i < exact.size(); ++i) wrong += glm::dot(exact[i], mesh.Normals()[i]) < 0.9f;
        EXPECT_LE(wrong, 2) << mesh.name << ": only a sphere's seam has a vertex without area, at each pole";
    }
}

TEST_F(GraphicsTest, LineKeepsItsWidthAndAlphaThroughABendAndSurvivesTooFewPoints) {
    // The points are world positions: the object at (50, 50) must not move them. The repeated
    // point makes a segment without length or direction, which must not break the bend.
    LoadScene(R"(
Line:
  position: [50, 50]
  LineRenderer:
    material: {shader: shaders/unlit.glsl}
    points: [[-6, 0], [0, 0], [0, 0], [0, 6]]
    startWidth: 2
    endWidth: 2
    startColor: "#ffffff80"
    endColor: "#ffffff80"
    hasRoundEnds: true
)");
    const Image image = Graphics::Capture();
    // Half-clear white gives 128 once and about 192 where it is laid twice. (-0.5, 0.5) lies
    // inside the bend, where both arms overlap; (0.8, -0.8) is 1.13 from the bend, so only a
    // pointed corner reaches it. The last two lie within the round ends.
    for (const Vec2& on : {Vec2(-3, 0.8f), Vec2(-0.5f, 0.5f), Vec2(0.8f, -0.8f), Vec2(0, 6.7f), Vec2(-6.7f, 0)}) {
        EXPECT_THAT(At(image, on.x, on.y), IsRgb(128, 128, 128));
    }
    // (-3, 1.2) is beyond the half width of 1. (0.9, 6.9) is 1.27 from the end point, where a
    // square end would reach but a round one does not.
    for (const Vec2& off : {Vec2(-3, 1.2f), Vec2(0.9f, 6.9f)}) EXPECT_THAT(At(image, off.x, off.y), IsRgb(0, 0, 0));
    // One point makes no segment, so all 200 * 200 pixels stay black.
    Get<LineRenderer>("Line").points.resize(1);
    EXPECT_EQ(Count(Graphics::Capture(), IsRgb(0, 0, 0)), 200 * 200);
}

TEST_F(GraphicsTest, WorldTextStandsUprightAndCentredOnItsObject) {
    LoadScene(R"(Word: {position: [2, 3], WorldText: {text: L, fontSize: 8, color: "#ff0000"}})");
    const Image image = Graphics::Capture();
    EXPECT_THAT(At(image, 0.8f, 4.6f), IsRgb(255, 0, 0)) << "the stem rises on the left";
    EXPECT_THAT(At(image, 3.4f, 0.4f), IsRgb(255, 0, 0)) << "the foot reaches right along the bottom";
    // The letter's middle is at y = 3, so a foot turned upside down would show near y = 5.6,
    // within the rows tried here.
    for (float y = 1.5f; y < 7; y += 0.5f) EXPECT_THAT(At(image, 3.4f, y), IsRgb(0, 0, 0)) << "turned over, at " << y;
    EXPECT_THAT(At(image, -0.5f, 2.5f), IsRgb(0, 0, 0));
    EXPECT_THAT(At(image, 4.5f, 2.5f), IsRgb(0, 0, 0));
}

TEST_F(GraphicsTest, DebugLinesLastOneFrame) {
    DebugDraw::Line({-5, 2, 0}, {5, 2, 0}, {0, 1, 0, 1}, 4);
    EXPECT_THAT(At(Graphics::Capture(), 0, 2), IsRgb(0, 255, 0));
    RunFrames(1);
    EXPECT_THAT(At(Graphics::Capture(), 0, 2), IsRgb(0, 0, 0));
}

TEST_F(GraphicsTest, CameraPictureOfAnySizeRoundTripsThroughPngTheRightWayUp) {
    LoadScene("Art: {SpriteRenderer: {sprite: corners.svg, size: 20}}");
    // Nothing in this test makes the folder "new", so SavePng has to.
    const auto path = Engine::DataFolder() / "new" / "shot.png";
    // Unequal sides would show up a width and height that were swapped.
    ASSERT_TRUE(Graphics::Capture(*Camera::Main(), 30, 50).SavePng(path));
    const Image image = Image::DecodePng(Files::Read(path)).value();
    EXPECT_EQ(IVec2(image.width, image.height), IVec2(30, 50));
    // Red first and blue last: the decoded rows run from the top down.
    EXPECT_THAT(image.pixels.front(), IsRgb(255, 0, 0));
    EXPECT_THAT(image.pixels.back(), IsRgb(0, 0, 255));

    WriteAsset("shot.png", Files::Read(path));
    Get<SpriteRenderer>("Art").sprite = Assets::Load<Sprite>("shot.png");
    EXPECT_THAT(At(Graphics::Capture(), 5, 5), IsRgb(0, 255, 0));

    EXPECT_TRUE(Graphics::Capture(*Camera::Main(), 0, 50).IsEmpty());
    // The parent of this path is the picture file itself, so no folder can be made there. The call
    // returns false and logs instead of throwing.
    EXPECT_FALSE(Graphics::SaveScreenshot(path / "below-a-file.png"));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("0 by 50"), HasSubstr("below-a-file.png")));
}

TEST_F(GraphicsTest, EachBadFileGivesOneErrorAndTheRestIsStillDrawn) {
    WriteAsset("cut.svg", R"(<svg width="10" height="10"><rect wid)");
    // Starts with a genuine PNG signature, so the failure comes from what follows it.
    WriteAsset("noise.png", "\x89PNG\r\n\x1a\nnoise");
    WriteAsset("noise.ttf", "noise");
    WriteAsset("syntax.glsl", "#pragma pass opaque\n#pragma pass alpha\nnoise");
    WriteAsset("word.glsl", "#pragma pass shiny");
    LoadScene(R"(
A: {SpriteRenderer: {sprite: absent.svg}, SpriteRenderer#2: {sprite: absent.svg}, SpriteRenderer#3: {sprite: cut.svg}}
B: {MeshFilter: {shape: Quad}, MeshRenderer: {material: {shader: syntax.glsl}}, MeshRenderer#2: {material: {shader: word.glsl}}}
C: {position: [5, 5], MeshFilter: {shape: Quad}, MeshRenderer: {material: {shader: shaders/lit.glsl, textures: {_MainTex: noise.png}}}}
D: {position: [0, -5], WorldText: {text: Hello, font: noise.ttf, fontSize: 4, color: "#ff0000"}}
)");
    Graphics::Capture();
    // The second picture meets the same bad files again, and absent.svg is named twice in the
    // scene, yet each file may appear in the log only once.
    const Image image = Graphics::Capture();
    EXPECT_THAT(At(image, 0, 0), IsRgb(0, 0, 0));
    // The mesh is drawn plain white without its texture, and the text below still appears although
    // its font cannot be read. The two broken shaders draw nothing at all.
    EXPECT_THAT(At(image, 5, 5), IsRgb(255, 255, 255));
    EXPECT_GT(Count(image, IsRgb(255, 0, 0)), 200);
    EXPECT_THAT(TakeLog(LogType::Error),
                UnorderedElementsAre(HasSubstr("absent.svg"), HasSubstr("cut.svg"), HasSubstr("noise.png"),
                                     HasSubstr("noise.ttf"), HasSubstr("syntax.glsl"), HasSubstr("word.glsl")));
}

}  // namespace
}  // namespace gobble
