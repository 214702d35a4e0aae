#pragma once

#include <string>

namespace gobble::game {

/// Registers the frame and the load of this level in the whole running game. They launch the game, so they are
/// registered after every other benchmark and run last.
void RegisterBusiestLevel(const std::string& level);

}  // namespace gobble::game
