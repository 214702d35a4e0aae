#pragma once

namespace gobble::velora {

/// Registers the kit's components and hooks its load-time tracking into the launch. Once, after the engine is
/// installed.
void RegisterVeloraTypes();

}  // namespace gobble::velora
