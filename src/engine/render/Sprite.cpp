/*
 * Hands out a texture for flat art at a given scale. PNG art has one fixed texture for every
 * scale, while SVG art is rasterised per size step and shared through the cache while in use.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

namespace gobble {
namespace {

constexpr float kLongestRaster = 2048.0f;

}  // namespace

Sprite::Sprite(Asset<Texture> texture) : _size(texture->Size()), _fixed(std::move(texture)) {}

Sprite::Sprite(std::string svg, Vec2 size) : _size(size), _svg(std::move(svg)) {}

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    if (const auto size = Svg::SizeOf(bytes)) return std::make_shared<Sprite>(bytes, *size);
    auto image = Image::DecodePng(bytes);
    if (!image) file.Fail("is not a whole SVG or PNG picture");
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*image), Sampling::Shrunk));
}

Asset<Sprite> Sprite::StandIn() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Image()));
}

Asset<Texture> Sprite::TextureFor(float scale) {
    if (_fixed) return _fixed;
    const float shownSide = std::max(_size.x, _size.y) * scale;
    // Art 100 wide at scale 3 shows 300 pixels, which RasterSize raises to 512; the limit applies
    // after that step.
    const int longSide = static_cast<int>(std::min(detail::RasterSize(shownSide), kLongestRaster));
    return _rasters.Get(longSide, [&] { return std::make_shared<Texture>(Rasterise(longSide)); });
}

Image Sprite::Rasterise(int longSide) const {
    const float scale = longSide / std::max(_size.x, _size.y);
    // Art of 200 by 100 with a long side of 512 becomes 512 by 256. Very thin art keeps at least
    // one pixel.
    const IVec2 pixels(glm::max(glm::round(_size * scale), 1.0f));
    return Svg::Rasterise(_svg, pixels.x, pixels.y);
}

}  // namespace gobble
