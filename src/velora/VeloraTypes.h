#pragma once

namespace gobble::velora {

/// Registers the kit's components. Call it once, after the engine is installed.
void RegisterVeloraTypes();

}  // namespace gobble::velora
