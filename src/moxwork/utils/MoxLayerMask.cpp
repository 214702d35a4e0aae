/*
 * Builds layer masks from names or numbers and turns them back into names. Names are looked up as
 * numbers first, so the functions that take names share the wrapping done for numbers.
 */
#include "moxwork/utils/MoxLayerMask.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"

namespace gobble::mox {

LayerMask MoxLayerMask::NamesToMask(const Names& aNames) {
    std::vector<int> numbers;
    for (const std::string& name : aNames) numbers.push_back(Layers::IndexOf(name));
    return LayerNumbersToMask(numbers);
}

LayerMask MoxLayerMask::LayerNumbersToMask(const std::vector<int>& aNumbers) {
    LayerMask mask;
    // The bitwise form of modulo needs a layer count that is a power of two. It also handles
    // negatives: 33 becomes 1, and -1 becomes 31.
    for (int number : aNumbers) mask.bits |= LayerMask::Of(number & (Layers::kCount - 1)).bits;
    return mask;
}

LayerMask MoxLayerMask::AddToMask(LayerMask aMask, const Names& aNames) {
    return {aMask.bits | NamesToMask(aNames).bits};
}

LayerMask MoxLayerMask::RemoveFromMask(LayerMask aMask, const Names& aNames) {
    return {aMask.bits & ~NamesToMask(aNames).bits};
}

MoxLayerMask::Names MoxLayerMask::MaskToNames(LayerMask aMask) {
    Names names;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const std::string_view name = Layers::NameOf(layer);
        // Nameless layers are skipped, so a mask rebuilt from these names can lack bits.
        if (aMask.Contains(layer) && !name.empty()) names.emplace_back(name);
    }
    return names;
}

std::string MoxLayerMask::MaskToString(LayerMask aMask, std::string_view aDelimiter) {
    return fmt::to_string(fmt::join(MaskToNames(aMask), aDelimiter));
}

bool MoxLayerMask::IsInLayerMask(const SceneObject& aObject, LayerMask aMask) {
    return aMask.Contains(aObject.Layer());
}

}  // namespace gobble::mox
