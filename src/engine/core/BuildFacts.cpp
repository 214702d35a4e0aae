/*
 * Returns values that macros fix at compile time; the folder paths are joined string literals and
 * are not checked for existence.
 */
#include "engine/core/BuildFacts.h"

namespace gobble {

std::string_view BuildFacts::Version() {
    return GOBBLE_VERSION;
}

std::filesystem::path BuildFacts::AssetsFolder() {
    return GOBBLE_SOURCE_FOLDER "/assets";
}

std::filesystem::path BuildFacts::GeneratedAssetsFolder() {
    return GOBBLE_BUILD_FOLDER "/assets";
}

}  // namespace gobble
