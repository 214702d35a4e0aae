/*
 * Tests drawing in screen pixels, laid over the world by components that act as overlays. A sketch
 * component hands the painter to a function supplied by the test; the fixture puts it on a fresh
 * object, captures one picture and deactivates the object. Pixels are then checked at places
 * worked out from rectangles, clips, sprite borders and text measurements. Rows count upwards from
 * the bottom of the screen.
 */
#include "RenderTest.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace gobble {
namespace {

// Must match the screen size that RenderTest sets up, as the pixel counts below rely on it.
constexpr Rect kScreen{0, 0, 200, 200};
constexpr Color kRed{1, 0, 0, 1};

/// An overlay that paints what the test says.
struct Sketch final : Component, IOverlay {
    int OverlayOrder() const override { return order; }
    void DrawOverlay(Painter& painter) override { paint(painter); }

    int order = 0;
    // Does nothing rather than being empty, since calling an empty std::function throws.
    std::function<void(Painter&)> paint = [](Painter&) {};
};

class PainterTest : public RenderTest {
protected:
    static Image Paint(std::function<void(Painter&)> paint) {
        const Ref<SceneObject> object = SceneObject::Create("Sketch");
        object->AddComponent<Sketch>()->paint = std::move(paint);
        const Image image = Graphics::Capture();
        // Keeps this sketch out of later pictures. It also means that a function which captures
        // the caller's locals by reference is not painted after they are gone.
        object->SetActive(false);
        return image;
    }

    /// The box around all that is not black.
    static Rect InkOf(const Image& image) {
        // Starts inside out, low at the far corner and high at zero, so that the first inked pixel
        // sets both. An all-black image would return these reversed corners.
        Vec2 low(image.width, image.height);
        Vec2 high(0);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (testing::Value(image.At(x, y), IsRgb(0, 0, 0))) continue;
                low = glm::min(low, Vec2(x, y));
                // Adds one to include the pixel's far edge: a single pixel at 3 spans 3 to 4 and
                // is 1 wide.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return Rect::FromCorners(low, high);
    }
};

TEST_F(PainterTest, OverlaysCoverTheWorldInTheirOrderAndKeepTheirRenderersFromTheCamera) {
    LoadScene(R"(
Upper: {children: {Inside: {position: [0, 0, -1], SpriteRenderer: {sprite: white.svg, size: 30}}}}
Lower: {}
World: {SpriteRenderer: {sprite: white.svg, size: 30, color: "#0000ff"}}
)");
    Sketch& upper = *Object("Upper").AddComponent<Sketch>();
    // Upper comes first in the hierarchy, so only its higher order can put it over Lower.
    upper.order = 1;
    upper.paint = [](Painter& painter) { painter.DrawRect({0, 0, 50, 50}, kRed); };
    Object("Lower").AddComponent<Sketch>()->paint = [](Painter& painter) { painter.DrawRect({0, 0, 99, 99}, kBlack); };
    const Image image = Graphics::Capture();
    EXPECT_THAT(image.At(25, 25), IsRgb(255, 0, 0));
    EXPECT_THAT(image.At(75, 75), IsRgb(0, 0, 0));
    // The white sprite below Upper is nearer than the blue one and would cover it here if the
    // camera drew it.
    EXPECT_THAT(image.At(150, 150), IsRgb(0, 0, 255));
}

TEST_F(PainterTest, ClipsIntersectAndEnd) {
    const Image image = Paint([](Painter& painter) {
        painter.PushClip({20, 20, 60, 60});
        // 20 to 80 and 50 to 150 share 50 to 80, which is 30 pixels each way.
        painter.PushClip({50, 50, 100, 100});
        painter.DrawRect(kScreen, kRed);
        // Has nothing in common with the clips around it. An empty clip must let nothing through,
        // rather than count as no clip.
        painter.PushClip({150, 0, 10, 10});
        painter.DrawRect(kScreen, kWhite);
        for (int i = 0; i < 3; ++i) painter.PopClip();
        // With all three clips popped, this corner is the only white there should be: 10 * 10
        // pixels.
        painter.DrawRect({190, 190, 10, 10}, kWhite);
    });
    EXPECT_EQ(Count(image, IsRgb(255, 0, 0)), 30 * 30);
    EXPECT_THAT(image.At(50, 79), IsRgb(255, 0, 0));
    EXPECT_EQ(Count(image, IsRgb(255, 255, 255)), 10 * 10);
}

TEST_F(PainterTest, SlicesKeepTheirSizeAndAPartIsCutNotSqueezed) {
    WriteAsset("frame.svg", R"(<svg width="30" height="30"><rect width="30" height="30" fill="#ff0000"/>
        <rect x="10" y="10" width="10" height="10" fill="#ffffff"/></svg>)");
    Image image = Paint([](Painter& painter) {
        // A border of 12 at scale 2 takes 24 pixels. The outer 10 of those 12 are red in the
        // picture, so red ends at 20, between the two pixels checked. Stretching the whole picture
        // would carry red on to 66.
        painter.DrawSlicedSprite(*Assets::Load<Sprite>("frame.svg"), kScreen, {12, 12, 12, 12}, 2, kWhite);
    });
    EXPECT_THAT(image.At(18, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(image.At(22, 100), IsRgb(255, 255, 255));
    EXPECT_THAT(image.At(100, 182), IsRgb(255, 0, 0));

    image = Paint([](Painter& painter) {
        // Shows the left 0.6 of the sprite on the left 0.6 of the rectangle, 120 pixels. Green
        // still starts at 100; squeezing the whole sprite into 120 would start it at 60.
        painter.DrawSprite(*Assets::Load<Sprite>("corners.svg"), kScreen, kWhite, {0, 0, 0.6f, 1});
    });
    EXPECT_THAT(image.At(90, 150), IsRgb(255, 0, 0));
    EXPECT_THAT(image.At(110, 150), IsRgb(0, 255, 0));
    EXPECT_THAT(image.At(130, 150), IsRgb(0, 0, 0));
}

TEST_F(PainterTest, SmallVectorArtIsSharpWhenLargeAndHasNoDarkFringe) {
    WriteAsset("disc.svg", R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="3" fill="#ffffff"/></svg>)");
    Sprite& disc = *Assets::Load<Sprite>("disc.svg");
    const Image onBlack = Paint([&](Painter& painter) { painter.DrawSprite(disc, kScreen, kWhite); });
    // 200 pixels for 8 units is 25 a unit, so the disc's left edge, at 4 - 3 = 1, falls on pixel
    // 25. Art rasterized at 8 pixels and enlarged would be blurred across both places checked.
    EXPECT_THAT(onBlack.At(27, 100), IsRgb(255, 255, 255));
    EXPECT_THAT(onBlack.At(22, 100), IsRgb(0, 0, 0));

    const Image onWhite = Paint([&](Painter& painter) {
        painter.DrawRect(kScreen, kWhite);
        painter.DrawSprite(disc, kScreen, kWhite);
    });
    // White blended over white stays white, unless half-covered edge pixels carry some of the
    // black behind transparent ones.
    EXPECT_EQ(Count(onWhite, IsRgb(255, 255, 255)), 200 * 200);
}

TEST_F(PainterTest, ArtOfAnyProportionsFillsItsRectangleToTheEdge) {
    WriteAsset("odd.svg", R"(<svg width="37px" height="23px" viewBox="10 10 74 46">
        <rect x="10" y="10" width="74" height="46" fill="#ff0000"/></svg>)");
    const Image image =
        Paint([](Painter& painter) { painter.DrawSprite(*Assets::Load<Sprite>("odd.svg"), kScreen, kWhite); });
    // One row or column that is only partly covered, from rounding the odd size, would lower this
    // count.
    EXPECT_EQ(Count(image, IsRgb(255, 0, 0)), 200 * 200);
}

TEST_F(PainterTest, TextureShowsItsLatestImage) {
    const auto texture = std::make_shared<Texture>(Image(2, 2, {255, 0, 0, 255}));
    const auto paint = [&](Painter& painter) { painter.DrawTexture(texture, kScreen, kWhite); };
    EXPECT_THAT(Paint(paint).At(9, 9), IsRgb(255, 0, 0));
    // The new image differs in size as well as colour. Its alpha of 128 over black turns the green
    // into 128.
    texture->SetImage(Image(5, 3, {0, 255, 0, 128}));
    EXPECT_THAT(Paint(paint).At(9, 9), IsRgb(0, 128, 0));
}

TEST_F(PainterTest, TextIsAsWideAsMeasuredAlignedAndOutlined) {
    Font& font = Font::Default();
    TextStyle style{.size = 40, .horizontalAlign = HorizontalAlign::Right, .verticalAlign = VerticalAlign::Top};
    const TextLayout layout = font.Layout("Wéw", style);
    // Reads the style by reference, so the changes below apply to the next picture while the
    // layout stays as first measured.
    const auto paint = [&](Painter& painter) { painter.DrawText(font, layout, style, {0, 0, 180, 180}); };
    const Image plain = Paint(paint);
    const Rect ink = InkOf(plain);
    EXPECT_NEAR(ink.width, layout.size.x, 4);
    EXPECT_NEAR(ink.Max().x, 180, 3);
    EXPECT_NEAR(ink.Center().y, 180 - layout.size.y / 2, 4);

    style.outlineWidth = 4;
    style.outlineColor = kRed;
    const Image outlined = Paint(paint);
    // The outline grows outwards by its width. The text box ends at 180, which leaves it room
    // before the screen's edge at 200.
    EXPECT_NEAR(InkOf(outlined).x, ink.x - 4, 1);
    EXPECT_NEAR(InkOf(outlined).Max().y, ink.Max().y + 4, 1);
    // The outline lies beneath the letters, so nearly as many white pixels remain as without it.
    EXPECT_NEAR(Count(outlined, IsRgb(255, 255, 255)), Count(plain, IsRgb(255, 255, 255)), 30);

    style.color.a = 0.5f;
    // Half-clear white over black gives an even 128; red beneath the letters would lift the red
    // channel above that.
    EXPECT_GT(Count(Paint(paint), IsRgb(128, 128, 128)), 300) << "the outline does not show through faded letters";
}

TEST_F(PainterTest, TextBreaksAtLineFeedsBlanksAndInsideWordsThatCannotFit) {
    struct Case {
        std::string text;
        // The text whose measured width becomes the limit, so the cases do not depend on the
        // font's exact sizes.
        std::string widest;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two  three", "one two", {"one two", "three"}},
        {"a\r\n\nb", "long enough", {"a", "", "b"}},
        {"ééééé", "éé", {"éé", "éé", "é"}},
        {"ab", "", {"a", "b"}},
        {"a\xff", "long enough", {"a\uFFFD"}},
        {"", "", {""}},
    };
    const Font& font = Font::Default();
    for (const Case& test : cases) {
        const TextStyle style;
        std::vector<std::string> lines;
        // Blanks at a break are dropped, a carriage return leaves no trace, and two line feeds in
        // a row keep the empty line between them. A word too long is cut between characters, not
        // bytes, since é takes two in UTF-8, and a byte that is not valid UTF-8 becomes U+FFFD.
        for (const auto& line : font.Layout(test.text, style, font.Measure(test.widest, style.size)).lines) {
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, test.lines) << test.text;
    }
}

}  // namespace
}  // namespace gobble
