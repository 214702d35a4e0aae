/*
 * Checks the helpers for colors, texts, rectangles and vectors with fixed inputs and results. They
 * are called as plain functions without a scene. The current culture is global state that outlives
 * a test, so the tests that read decimal numbers from text set it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "moxwork/extensions/ColorExtension.h"
#include "moxwork/extensions/RectExtension.h"
#include "moxwork/extensions/StringExtension.h"
#include "moxwork/extensions/Vector2Extension.h"
#include "moxwork/extensions/Vector3Extension.h"
#include "moxwork/utils/MoxMath.h"

namespace gobble::mox {
namespace {

using TextCase = std::pair<const char*, const char*>;

TEST(ColorExtension, ConvertsToAndFromTexts) {
    Culture::SetCurrent({});
    // Channels are clamped to 0..1 and scaled to 255: 2 gives FF, 0.5 gives 80, -1 gives 00. Alpha
    // is left out unless asked for.
    EXPECT_EQ(ColorExtension::ToHex(Color(2, 0.5f, -1, 1)), "FF8000");
    // After a #, a missing alpha becomes FF and a lone seventh digit is ignored. Without it four
    // numbers are expected: the unreadable x counts as 1, a fifth part is ignored, and three parts
    // give a clear color.
    const TextCase cases[] = {{"#FF8000", "FF8000FF"},   {"#0xFF800080", "FF800080"}, {"#FF80001", "FF8000FF"},
                              {"1 0 0 0.5", "FF000080"}, {"0 x 0 0 9", "00FF0000"},   {"1 0 0", "00000000"}};
    for (const auto& [text, hex] : cases) EXPECT_EQ(ColorExtension::ToHex(ColorExtension::ToColor(text), true), hex);
    for (const char* text : {"#FF80", "#FF80GG"}) EXPECT_THROW(ColorExtension::ToColor(text), ArgumentError);

    EXPECT_EQ(StringExtension::HexToColor("#F80"), StringExtension::HexToColor("FF8800"));
    EXPECT_EQ(StringExtension::HexToColor("F808"), Color(1, 0x88 / 255.0f, 0, 0x88 / 255.0f));
}

TEST(ColorExtension, BrightnessAndSaturationKeepTheHueButNotTheAlpha) {
    const Color brown(0.8f, 0.6f, 0.4f, 0.5f);
    EXPECT_EQ(ColorExtension::ToHex(ColorExtension::ChangeBrightness(brown, 0.5f), true), "664C33FF");
    // Saturation 0.5 times 9 is clamped to 1: the largest channel stays at 0.8 (CC), the smallest
    // falls to 0 and the middle one to 0.4 (66). Alpha comes from the last argument, 0.2 (33), not
    // from the color.
    EXPECT_EQ(ColorExtension::ToHex(ColorExtension::ChangeSaturation(brown, 9, 0.2f), true), "CC660033");
    EXPECT_EQ(ColorExtension::ChangeBrightness(Color(0.5f, 0.5f, 0.5f, 1), 9), Color(1, 1, 1, 1));
    EXPECT_EQ(ColorExtension::ChangeSaturation(Color(0, 0, 0, 1), 2), Color(0, 0, 0, 1));
}

TEST(StringExtension, NicifiesIdentifiers) {
    const TextCase cases[] = {{"myFieldName", "My Field Name"},
                              {"level_2", "Level 2"},
                              {"item10", "Item 10"},
                              {"a_B c", "A B c"},
                              {"éclairÀ", "Éclair À"},
                              {"", ""}};
    for (const auto& [text, nice] : cases) EXPECT_EQ(StringExtension::Nicify(text), nice);
}

TEST(StringExtension, TakesPathsApart) {
    // A trailing slash belongs to the last name and is kept on the parent; a path without a parent
    // comes back unchanged.
    const TextCase parents[] = {{"a/b/c", "a/b"}, {"a/b/", "a/"}, {"a/", "a/"},
                                {"a\\b", "a"},    {"ab", "ab"},   {"/", "/"}};
    for (const auto& [path, parent] : parents) EXPECT_EQ(StringExtension::Parent(path), parent);
    const TextCase names[] = {{"dir/file.txt", "file"},
                              {"dir/sub/", "sub"},
                              {"archive.tar.gz", "archive.tar"},
                              {"v1.0\\file", "file"},
                              {".x", ""}};
    for (const auto& [path, name] : names) EXPECT_EQ(StringExtension::FileOrDirectoryName(path), name);
}

TEST(StringExtension, ToFloatTakesOnlyPlainDecimalsInAnyCulture) {
    Culture::SetCurrent(Culture::Named("de-DE"));
    EXPECT_EQ(StringExtension::ToFloat("2.25"), 2.25f);
    // The minus makes the text invalid, which gives 0; the fallback 7 stands in for an empty text.
    EXPECT_EQ(StringExtension::ToFloat("-1.5", 7), 0);
    EXPECT_EQ(StringExtension::ToFloat("", 7), 7);
}

TEST(RectExtension, TreatsSharedEdgesAndSliversAsApart) {
    const Rect square{0, 0, 2, 2};
    EXPECT_FALSE(RectExtension::Includes(square, square));
    // Sharing three edges is fine as long as the inner one is smaller. With false a partial
    // overlap is enough, but touching at x 2 is not.
    EXPECT_TRUE(RectExtension::Includes(square, {0, 0, 1, 2}));
    EXPECT_FALSE(RectExtension::Includes(square, {2, 0, 1, 1}, false));
    EXPECT_TRUE(RectExtension::Includes(square, {1, 1, 5, 5}, false));

    Rect overlap;
    EXPECT_TRUE(RectExtension::Intersects(square, {1, -1, 5, 2}, overlap));
    EXPECT_EQ(overlap, (Rect{1, 0, 1, 1}));
    // The overlap would be 0.0005 wide, which counts as none and resets the result.
    EXPECT_FALSE(RectExtension::Intersects(square, {1.9995f, 0, 1, 1}, overlap));
    EXPECT_EQ(overlap, (Rect{0, 0, 0, 0}));
}

TEST(RectExtension, Reshapes) {
    const Rect wide{1, 1, 4, 2};
    EXPECT_EQ(RectExtension::Add(wide, {-1, 2, 1, 3}), (Rect{-1, 1, 6, 4}));
    EXPECT_EQ(RectExtension::Contract(wide, 1, 0.5f), (Rect{2, 1.5f, 2, 1}));
    EXPECT_EQ(RectExtension::Fit(wide, 8, 8), wide);
    // The scale is the smaller of 8/4 and 8/2, so 4 by 2 grows to 8 by 4; without the false Fit
    // doesn't enlarge.
    EXPECT_EQ(RectExtension::Fit(wide, 8, 8, false), (Rect{1, 1, 8, 4}));
}

TEST(VectorExtensions, RoundTurnAndMeasure) {
    EXPECT_EQ(Vector2Extension::Round({2.5f, 3.5f}), Vec2(2, 4));
    EXPECT_EQ(Vector2Extension::Floor({-1.5f, 2.9f}), Vec2(-1, 2));
    // The angle runs from +z towards +x and ignores y.
    EXPECT_NEAR(Vector3Extension::AngleAboutY({1, 5, 0}), 90, 1e-3);
    EXPECT_NEAR(Vector3Extension::AngleAboutY({-1, 0, 0}), -90, 1e-3);
    // The offset (1, 0, 0) from the pivot turns into (0, 1, 0) before the pivot is added back.
    const Vec3 turned = Vector3Extension::RotateAroundPivot({2, 1, 0}, {1, 1, 0}, Vec3(0, 0, 90));
    EXPECT_TRUE(MoxMath::Equal(turned, Vec3(1, 2, 0), 1e-5f));
}

}  // namespace
}  // namespace gobble::mox
