#pragma once

#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace gobble {

/// A black screen of 200 by 200 pixels that shows the plane z = 0 from -10 to 10, so ten pixels a unit.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 200);
        WriteAsset("white.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#ffffff"/></svg>)");
        // Red at the top left, green at the top right, blue along the bottom.
        WriteAsset("corners.svg", R"(<svg width="40" height="40"><rect width="20" height="20" fill="#ff0000"/>
            <rect x="20" width="20" height="20" fill="#00ff00"/><rect y="20" width="40" height="20" fill="#0000ff"/></svg>)");
        LoadScene("Eye: {position: [0, 0, -10], Camera: {fieldOfView: 90}}", "Stage");
    }

    /// The pixel over a point of the plane z = 0.
    static Pixel At(const Image& image, float x, float y) {
        return image.At(static_cast<int>(100 + x * 10), static_cast<int>(100 + y * 10));
    }

    static int Count(const Image& image, const testing::Matcher<Pixel>& matcher) {
        return static_cast<int>(std::ranges::count_if(image.pixels, testing::Matches(matcher)));
    }
};

}  // namespace gobble
