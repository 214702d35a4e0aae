/*
 * Remembers the size, insets and pixel density last reported and answers questions about them. The
 * setters correct sizes and densities that cannot be used, so the readers need no checks of their
 * own, while insets are kept as given and limited only when the safe area is worked out.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace gobble {
namespace {

constexpr float kDefaultDpi = 96.0f;

/// What was last reported of the surface.
struct Surface {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    ScreenInsets insets;
    float dpi = kDefaultDpi;
};

constinit Surface surface;

}  // namespace

int Screen::Width() {
    return surface.width;
}

int Screen::Height() {
    return surface.height;
}

Vec2 Screen::Size() {
    return Vec2(surface.width, surface.height);
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

void Screen::SetSize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, which keeps `Aspect` from dividing by zero.
    surface.width = std::max(width, 1);
    surface.height = std::max(height, 1);
}

Rect Screen::SafeArea() {
    const ScreenInsets& insets = surface.insets;
    // A width of 540 with insets of 20 and 30 leaves 490; insets wider than the surface leave 0.
    const int width = std::max(surface.width - insets.left - insets.right, 0);
    const int height = std::max(surface.height - insets.bottom - insets.top, 0);
    return {static_cast<float>(insets.left), static_cast<float>(insets.bottom), static_cast<float>(width),
            static_cast<float>(height)};
}

void Screen::SetInsets(ScreenInsets insets) {
    surface.insets = insets;
}

ScreenOrientation Screen::Orientation() {
    // A square surface counts as portrait.
    return surface.width > surface.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    return surface.dpi;
}

void Screen::SetDpi(float dpi) {
    // A NaN fails the comparison too and gives the default.
    surface.dpi = dpi > 0.0f ? dpi : kDefaultDpi;
}

}  // namespace gobble
