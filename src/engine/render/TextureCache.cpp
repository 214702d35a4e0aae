#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace gobble::detail {
namespace {

constexpr int kPicturesKept = 240;
constexpr float kStepsPerDoubling = 2.0f;
constexpr float kSmallestRaster = 8.0f;
constexpr float kOversampledBelow = 512.0f;

/// How many pictures ago each raster was drawn.
std::unordered_map<std::shared_ptr<Texture>, int>& Ages() {
    static std::unordered_map<std::shared_ptr<Texture>, int> ages;
    return ages;
}

}  // namespace

float RasterSize(float pixels) {
    // A raster of nearly the shown size blurs when it falls between pixels; up to twice that size it stays crisp.
    const float extraStep = pixels < kOversampledBelow ? 1.0f : 0.0f;
    const float step = std::ceil(std::log2(std::max(kSmallestRaster, pixels)) * kStepsPerDoubling) + extraStep;
    return std::exp2(step / kStepsPerDoubling);
}

void RetainRaster(const std::shared_ptr<Texture>& texture) {
    Ages()[texture] = 0;
}

void AgeRasters() {
    for (auto& [texture, age] : Ages()) ++age;
    std::erase_if(Ages(), [](const auto& entry) { return entry.second > kPicturesKept; });
}

}  // namespace gobble::detail
