/*
 * Holds a picture in main memory until it is drawn, then uploads it. SetImage only stores the
 * pixels and the new size; Prepare flips, premultiplies and uploads them, then drops them, so
 * further calls just return the name. An SVG texture adds one step before this, rasterising its
 * text on the first Prepare.
 */
#include "engine/render/Texture.h"

#include <cmath>
#include <utility>

#include "engine/render/Gl.h"
#include "engine/render/Svg.h"

namespace gobble {
namespace {

constexpr int kOpaque = 255;

/// Done before filtering, so that clear texels lend no colour to the edges next to them.
void MultiplyByAlpha(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == kOpaque) continue;
        // Adding half the divisor rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100,
        // not 99.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + kOpaque / 2) / kOpaque);
        }
    }
}

/// Vector art that is rasterised only if it is ever drawn.
class SvgTexture final : public Texture {
public:
    // Passes on only the size, so that Width and Height are right before any pixels exist.
    SvgTexture(std::string svg, Vec2 size)
        : Texture(std::lround(size.x), std::lround(size.y), Sampling::Tiled), _svg(std::move(svg)) {}

    unsigned Prepare() override {
        // The exchange empties the text, so this runs once.
        if (!_svg.empty()) SetImage(Svg::Rasterise(std::exchange(_svg, {}), Width(), Height()));
        return Texture::Prepare();
    }

private:
    std::string _svg;
};

}  // namespace

Texture::Texture(Image image, Sampling sampling) : _sampling(sampling) {
    SetImage(std::move(image));
}

Asset<Texture> Texture::Load(const AssetFile& file) {
    const std::string bytes = file.Read();
    if (const auto size = Svg::SizeOf(bytes)) return std::make_shared<SvgTexture>(bytes, *size);
    if (auto image = Image::DecodePng(bytes)) return std::make_shared<Texture>(std::move(*image), Sampling::Tiled);
    file.Fail("is not a whole SVG or PNG picture");
}

Asset<Texture> Texture::StandIn() {
    // One texture serves every caller, so changing its image would change it for all of them.
    static const auto white = std::make_shared<Texture>(Image(1, 1, {kOpaque, kOpaque, kOpaque, kOpaque}));
    return white;
}

void Texture::SetImage(Image image) {
    // An empty _pending means "nothing to upload" to Prepare, so an empty picture is replaced by a
    // single pixel that does get uploaded.
    _pending = image.IsEmpty() ? Image(1, 1) : std::move(image);
    _width = _pending.width;
    _height = _pending.height;
}

unsigned Texture::Prepare() {
    if (_pending.IsEmpty()) return _texture.Name();
    Image image = std::exchange(_pending, {});
    // GL takes the first row as the bottom one.
    image.FlipRows();
    MultiplyByAlpha(image);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (_sampling != Sampling::Clamped) glGenerateMipmap(GL_TEXTURE_2D);
    // Relies on the texture still being bound from the upload.
    ApplySampling();
    return _texture.Name();
}

void Texture::ApplySampling() const {
    const GLint wrap = _sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // One mipmap level a pixel: blending two doubles the cost when there is no graphics card.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _sampling == Sampling::Clamped ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace gobble
