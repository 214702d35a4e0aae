/*
 * Draws two canvases into one picture and reads single pixels back, so sort order, clipping, group
 * alpha and both fills show together. Points are in pixels from the bottom left, half the scene's
 * canvas units.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "support/Pixels.h"

namespace gobble {
namespace {

using UiDrawingTest = UiTest;

TEST_F(UiDrawingTest, OrderClipAlphaAndFillShowInThePixels) {
    LoadScene(R"(
Front:
  Canvas: {sortOrder: 1}
  children:
    Dot: {RectTransform: {size: 40}, UiImage: {color: "#FFFFFF"}}
Back:
  Canvas: {}
  children:
    Window:
      RectTransform: {size: 400}
      Clip: {}
      children:
        Red: {RectTransform: {size: 800}, UiImage: {color: "#FF0000"}}
        Green: {RectTransform: {size: 200}, UiImage: {color: "#00FF00"}}
    Faded:
      RectTransform: {anchor: BottomLeft, pivot: 0, size: 200}
      UiGroup: {alpha: 0.5}
      children:
        Bar: {UiImage: {color: "#0000FF", fillAmount: 0.5}}
    Dial:
      RectTransform: {anchor: TopLeft, pivot: [0, 1], size: 200}
      UiImage: {fill: Radial, fillAmount: 0.25}
)");
    const Image picture = Graphics::Capture();
    // Along the middle row Dot spans 260 to 280, Green 220 to 320, and Red, 400 pixels wide, is
    // cut to the window's 170 to 370.
    EXPECT_THAT(picture.At(270, 480), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.At(300, 480), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.At(368, 480), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(372, 480), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(45, 50), IsRgb(0, 0, 128));
    EXPECT_THAT(picture.At(55, 50), IsRgb(0, 0, 0));
    // The dial's centre is (50, 910), so a quarter fill covers just the upper right.
    EXPECT_THAT(picture.At(95, 955), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.At(75, 885), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(25, 935), IsRgb(0, 0, 0));
}

}  // namespace
}  // namespace gobble
