#pragma once

#include <CLI/CLI.hpp>

#include "engine/scene/Engine.h"

namespace gobble {

/// Adds the options that the game and playtest have in common.
inline void AddLaunchOptions(CLI::App& commandLine, EngineOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "Where the player's data is kept")->type_name("DIR");
    commandLine.add_option("--assets", options.assetsFolder, "The game's assets")->check(CLI::ExistingDirectory);
    const auto readSize = [&options](const std::string& text) {
        constexpr int kLargest = 8192;
        IVec2& size = options.screenSize;
        char rest = 0;
        const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
        if (!isWellFormed || size != glm::clamp(size, 1, kLargest)) {
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x1170");
        }
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The screen in pixels")->type_name("WxH");
}

/// The exit code for a command line that is wrong.
inline constexpr int kBadUsage = 2;

}  // namespace gobble
