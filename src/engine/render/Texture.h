#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"
#include "engine/scene/Assets.h"

namespace gobble {

enum class Sampling {
    Clamped,  ///< drawn once, near its own size
    Shrunk,   ///< drawn once, at any size
    Tiled,    ///< repeated over a surface, at any size
};

/// A picture that shaders read. Its pixels go to the driver only when it is first drawn; (0, 0) is its bottom left.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = Sampling::Clamped);
    virtual ~Texture() = default;

    /// A PNG, or an SVG at the size it declares; tiled.
    static Asset<Texture> Load(const AssetFile& file);
    /// Plain white.
    static Asset<Texture> StandIn();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    /// Replaces the picture, with one of any size. Cheap enough for every frame of a video.
    void SetImage(Image image);

    /// The driver's name for the up-to-date texture, whose colours are multiplied by their alpha.
    virtual unsigned Prepare();

protected:
    Texture(int width, int height, Sampling sampling = Sampling::Clamped)
        : _width(width), _height(height), _sampling(sampling) {}

    /// To the bound texture.
    void ApplySampling() const;

    detail::GlObject _texture{detail::GlObject::Kind::Texture};

private:
    int _width = 0;
    int _height = 0;
    Sampling _sampling = Sampling::Clamped;
    Image _pending;
};

}  // namespace gobble
