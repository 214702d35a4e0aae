#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace gobble::detail {

/// Where a picture is drawn: several samples a pixel, for smooth edges, and their depths.
class FrameBuffer {
public:
    /// The longest side that the driver can draw.
    static int LargestSide();

    /// Makes it the target, at the given size, and clears it.
    void Begin(int width, int height, const Color& background);

    /// Averages the samples into pixels, which become the target and the source for reading.
    void Resolve();

    /// Of the resolved picture.
    Image Read() const;
    void CopyToWindow(int left, int bottom) const;

private:
    void Allocate();

    int _width = 0;
    int _height = 0;
    GlObject _samples{GlObject::Kind::Framebuffer};
    GlObject _sampleColors{GlObject::Kind::Renderbuffer};
    GlObject _sampleDepths{GlObject::Kind::Renderbuffer};
    GlObject _pixels{GlObject::Kind::Framebuffer};
    GlObject _pixelColors{GlObject::Kind::Renderbuffer};
};

}  // namespace gobble::detail
