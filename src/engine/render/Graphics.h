#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace gobble {

class Camera;

/// Makes pictures of the loaded scenes. With no window, the first picture opens a context that needs no display.
class Graphics {
public:
    /// What the screen shows now: the main camera's world, then the overlays. Empty when nothing can be drawn.
    static Image Capture();

    /// The world alone, as this camera sees it through a picture of the given size.
    static Image Capture(const Camera& camera, int width, int height);

    static bool SaveScreenshot(const std::filesystem::path& path);

    /// Draws what the screen shows into a buffer of the screen's size, and waits until it is done.
    static void DrawOffscreen();

    /// Draws what the screen shows into the window, with its bottom left corner at the given pixel and black around it.
    static void DrawToWindow(int left, int bottom);
};

}  // namespace gobble
