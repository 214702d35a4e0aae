#pragma once

#include <filesystem>
#include <string_view>

namespace gobble {

/// What the build system knew when it compiled the game.
struct BuildFacts {
    static std::string_view Version();
    /// The checkout's `assets` folder.
    static std::filesystem::path AssetsFolder();
    /// Where the build puts the assets that it makes itself.
    static std::filesystem::path GeneratedAssetsFolder();
};

}  // namespace gobble
