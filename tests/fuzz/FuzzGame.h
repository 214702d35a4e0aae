#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gobble::fuzz {

/// The game as the program installs it, once per process, on a data folder of its own that goes when the process
/// ends. Assets written through `WriteAsset` hide the game's own.
void InstallGame();
/// Also launches a scene holding the kit alone, and runs it until the kit is ready.
void StartKit();
/// One frame of the game, which hands on what was queued for the main thread.
void RunFrame();

void WriteAsset(const std::string& name, std::string_view bytes);
void WriteDataFile(const std::string& name, std::string_view bytes);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace gobble::fuzz
