#pragma once

#include "engine/core/Math.h"

namespace gobble {

enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

/// Pixels that a notch or rounded corners take from each edge.
struct ScreenInsets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// The surface the game is shown on, in pixels. The window, playtest or a test keeps it up to date.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;

    static int Width();
    static int Height();
    static Vec2 Size();
    /// Width over height.
    static float Aspect();
    /// Never less than one pixel each way, so that callers may divide by the size.
    static void SetSize(int width, int height);

    /// Origin bottom left.
    static Rect SafeArea();
    static void SetInsets(ScreenInsets insets);

    /// Portrait or Landscape, by the size.
    static ScreenOrientation Orientation();

    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace gobble
