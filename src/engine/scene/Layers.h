#pragma once

#include <cstdint>
#include <string_view>

namespace gobble {

/// A set of layers: bit n stands for layer n.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the 32 layers, as the asset `layers.yaml` lists them.
class Layers {
public:
    static constexpr int kCount = 32;

    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    /// Empty for a layer without a name.
    static std::string_view NameOf(int layer);
};

}  // namespace gobble
