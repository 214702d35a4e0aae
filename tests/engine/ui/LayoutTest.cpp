/*
 * Checks where rectangles end up on the screen. Each test loads a small scene, changes the screen,
 * a transform or a text, runs a frame where the change needs one, and compares boxes in pixels.
 * Scene sizes are in canvas units, so at 540 by 960 the expected numbers are half of those in the
 * scene.
 */
#include "UiTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace gobble {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsFollowScreensOfEveryShapeEvenWhileHidden) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Plain:
      active: false
      children:
        Corner: {RectTransform: {anchor: TopRight, position: -100, size: 120}}
        Bar: {RectTransform: {anchor: FillBottom, inset: [40, 0], size: [0, 200], pivot: [0.5, 0]}}
)");
    ExpectBox("Corner", {460, 880, 60, 60});
    Screen::SetSize(540, 1170);
    RunFrames(1);
    ExpectBox("Corner", {460, 1090, 60, 60});
    ExpectBox("Bar", {20, 0, 500, 100});
    // The scale is the smaller of width / 1080 and height / 1920: here min(1.33, 1) = 1, while
    // both earlier screens gave 0.5. Corner's centre is then 100 pixels in from each edge, and its
    // left side is 1440 - 100 - 60 = 1280.
    Screen::SetSize(1440, 1920);
    RunFrames(1);
    ExpectBox("Corner", {1280, 1760, 120, 120});
    ExpectBox("Bar", {40, 0, 1360, 200});
}

TEST_F(UiLayoutTest, AMovedTransformTakesTheRectangleAlongAndStaysAnchored) {
    LoadScene("Ui: {Canvas: {}, children: {Coin: {RectTransform: {anchor: Top, size: 40}}}}");
    Object("Coin").GetTransform().SetPosition({100, 900, 0});
    // The top anchor is at (270, 960), so the new place is (-170, -60) pixels from it, or twice
    // that in canvas units. On the taller screen the same offset puts the centre at (100, 1110).
    EXPECT_EQ(Get<RectTransform>("Coin").AnchoredPosition(), Vec2(-340, -120));
    RunFrames(1);
    Screen::SetSize(540, 1170);
    RunFrames(1);
    ExpectBox("Coin", {90, 1100, 20, 20});
}

TEST_F(UiLayoutTest, NestedLayoutsFitTheirActiveChildrenInOnePass) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Column:
      RectTransform: {anchor: TopLeft, pivot: [0, 1], size: [400, 0]}
      ColumnLayout: {spacing: 20, padding: 10, align: TopLeft, fitContent: true}
      children:
        Grid:
          RectTransform: {size: [300, 0]}
          GridLayout: {columns: 2, spacing: 20, align: TopLeft, fitContent: true}
          children:
            A: {RectTransform: {size: 100}}
            Hidden: {active: false, RectTransform: {size: 100}}
            B: {RectTransform: {size: 100}}
            C: {RectTransform: {size: 100, pivot: 0}}
        Row:
          RectTransform: {size: [0, 80]}
          RowLayout: {spacing: 10, fitContent: true}
          children:
            D: {RectTransform: {size: 80}}
            E: {RectTransform: {size: 40}}
)");
    // The grid skips Hidden and has two rows: 100 + 20 + 100 = 220 units. With the row of 80, the
    // spacing of 20 and padding of 10 at both ends, the column is 340 units high, or 170 pixels.
    ExpectBox("Column", {0, 790, 200, 170});
    ExpectBox("B", {65, 905, 50, 50});
    ExpectBox("C", {5, 845, 50, 50});
    ExpectBox("Row", {5, 795, 65, 40});
    ExpectBox("E", {50, 805, 20, 20});
}

TEST_F(UiLayoutTest, TextShrinksToItsRectangleOrWidensIt) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Tight: {RectTransform: {size: [200, 60]}, Text: {text: OK, fontSize: 60}}
    Loose: {RectTransform: {size: [10, 60]}, Text: {text: OK, fontSize: 60, fitWidth: true}}
)");
    Text& tight = Get<Text>("Tight");
    EXPECT_EQ(tight.ShownFontSize(), 60);
    tight.text = Get<Text>("Loose").text = "Out of energy";
    RunFrames(1);
    // The preferred width is measured at the full size of 60, so it is scaled to the shown size.
    // The lower bound catches a text that shrinks further than it must.
    EXPECT_THAT(tight.PreferredWidth() * tight.ShownFontSize() / 60,
                testing::AllOf(testing::Gt(185), testing::Le(200)));
    EXPECT_NEAR(Get<RectTransform>("Loose").Size().x, tight.PreferredWidth(), 0.01);
    EXPECT_EQ(Get<Text>("Loose").ShownFontSize(), 60);
}

TEST_F(UiLayoutTest, AWidgetFollowsItsTarget) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Target: {RectTransform: {size: 200}}
    Frame: {Widget: {}}
)");
    // Each pair is a fraction of the target's side and an offset in units: 10 beyond each edge
    // makes 200 + 20 = 220.
    Get<Widget>("Frame").SetAnchor(Object("Target").GetTransform(), {0, -10}, {0, -10}, {1, 10}, {1, 10});
    EXPECT_EQ(Get<Widget>("Frame").Width(), 220);
    Get<RectTransform>("Target").SetAnchoredPosition({100, 0});
    RunFrames(1);
    ExpectBox("Frame", {265, 425, 110, 110});
}

}  // namespace
}  // namespace gobble
