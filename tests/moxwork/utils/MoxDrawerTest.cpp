/*
 * Draws a rectangle, a closed path and a curve, then checks single pixels of one capture.
 */
#include <array>

#include "engine/render/RenderTest.h"
#include "moxwork/extensions/TextureExtension.h"
#include "moxwork/utils/MoxDrawer.h"

namespace gobble::mox {
namespace {

using MoxDrawerTest = RenderTest;

TEST_F(MoxDrawerTest, ShapesLandWhereTheyAreAskedFor) {
    const Color green{0, 1, 0, 1};
    // Half of 8 by 4 is 4 by 2, so (-7, 6) is the middle of the rectangle. Opacity 0.2 over black
    // gives 0.2 * 255 = 51.
    MoxDrawer::DrawRect(TextureExtension::GetRect(Texture(Image(8, 4)), -9, 5, 0.5f), green, 0.2f);
    MoxDrawer::DrawSolidPath(std::array{Vec2(10, 10), Vec2(50, 10), Vec2(50, 50)}, green, true, 4);
    // The straight line between these ends would pass through (130, 30), which has to stay black.
    MoxDrawer::DrawSolidConnection({110, 10}, {190, 90}, green, 1, 80, 4);
    const Image image = Graphics::Capture();
    EXPECT_THAT(At(image, -7, 6), IsRgb(0, 51, 0));
    EXPECT_THAT(image.At(30, 30), IsRgb(0, 255, 0)) << "the side that closes the path";
    EXPECT_THAT(image.At(150, 50), IsRgb(0, 255, 0)) << "the middle of the curve";
    EXPECT_THAT(image.At(130, 30), IsRgb(0, 0, 0)) << "the straight line that the curve avoids";
}

}  // namespace
}  // namespace gobble::mox
