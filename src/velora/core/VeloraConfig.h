#pragma once

namespace gobble::velora {

/// Base of the records that are filled from the remote configuration's `game_config` object.
struct VeloraConfig {};

}  // namespace gobble::velora
