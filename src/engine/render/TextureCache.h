#pragma once

#include <map>
#include <memory>

namespace gobble {
class Texture;
}

namespace gobble::detail {

/// The size at which to rasterise what is shown `pixels` large: one of a few steps, so that it can be reused.
float RasterSize(float pixels);

/// Keeps a rasterised texture for as long as it keeps being drawn.
void RetainRaster(const std::shared_ptr<Texture>& texture);

/// Lets go of the rasters that have not been drawn for a while. Called once for each picture drawn.
void AgeRasters();

/// Rasters of one sprite or font, made on demand and forgotten when they go unused.
template <typename Key>
class TextureCache {
public:
    template <typename Make>
    std::shared_ptr<Texture> Get(const Key& key, Make make) {
        const auto found = _textures.find(key);
        std::shared_ptr<Texture> texture = found == _textures.end() ? nullptr : found->second.lock();
        if (!texture) {
            std::erase_if(_textures, [](const auto& entry) { return entry.second.expired(); });
            texture = make();
            _textures[key] = texture;
        }
        RetainRaster(texture);
        return texture;
    }

private:
    std::map<Key, std::weak_ptr<Texture>> _textures;
};

}  // namespace gobble::detail
