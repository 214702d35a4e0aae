#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layers.h"

namespace gobble {
class SceneObject;
}

namespace gobble::mox {

/// Converts between layer masks and the names or numbers of their layers.
class MoxLayerMask {
public:
    using Names = std::vector<std::string>;

    /// A name that is no layer sets bit 31.
    static LayerMask NamesToMask(const Names& aNames);
    /// Numbers are taken modulo 32.
    static LayerMask LayerNumbersToMask(const std::vector<int>& aNumbers);
    static LayerMask Create(const Names& aNames) { return NamesToMask(aNames); }
    static LayerMask Create(const std::vector<int>& aNumbers) { return LayerNumbersToMask(aNumbers); }

    static LayerMask Inverse(LayerMask aMask) { return {~aMask.bits}; }
    static LayerMask AddToMask(LayerMask aMask, const Names& aNames);
    static LayerMask RemoveFromMask(LayerMask aMask, const Names& aNames);

    /// In ascending layer order, without the layers that have no name.
    static Names MaskToNames(LayerMask aMask);
    static std::string MaskToString(LayerMask aMask, std::string_view aDelimiter = ", ");

    static bool IsInLayerMask(const SceneObject& aObject, LayerMask aMask);
    static int SetLayerMask(const Names& aNames) { return static_cast<int>(NamesToMask(aNames).bits); }
    static int SetNotLayerMask(const Names& aNames) { return ~SetLayerMask(aNames); }
};

}  // namespace gobble::mox
