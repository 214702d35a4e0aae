/*
 * Translates between layer names and numbers, a number being the name's position in a list that is
 * read on first use and then kept.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace gobble {
namespace {

const std::vector<std::string>& Names() {
    static const auto kNames = [] {
        const DataNode file = Assets::ReadData("layers.yaml");
        std::vector<std::string> names;
        ReadField(file, names, {});
        if (names.size() > Layers::kCount) file.Fail("there are more than 32 layers");
        return names;
    }();
    return kNames;
}

}  // namespace

int Layers::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // An empty entry only holds the place of an unnamed layer, so an empty name must not match it.
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string_view Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? std::string_view(Names()[layer]) : std::string_view();
}

}  // namespace gobble
