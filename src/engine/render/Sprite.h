#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Assets.h"

namespace gobble {

/// A piece of flat art. One made from an SVG is rasterised for the size at which it appears, so it is always sharp.
class Sprite {
public:
    explicit Sprite(Asset<Texture> texture);
    Sprite(std::string svg, Vec2 size);

    /// An SVG or a PNG.
    static Asset<Sprite> Load(const AssetFile& file);
    /// Shows nothing.
    static Asset<Sprite> StandIn();

    /// In the art's own pixels.
    Vec2 Size() const { return _size; }

    /// The texture to draw with when one of the art's pixels covers `scale` pixels of the screen.
    Asset<Texture> TextureFor(float scale);

    /// Vector art in main memory, with a longer side of that many pixels. Empty for any other sprite.
    Image Rasterise(int longSide) const;

private:
    Vec2 _size;
    Asset<Texture> _fixed;
    std::string _svg;
    detail::TextureCache<int> _rasters;
};

}  // namespace gobble
