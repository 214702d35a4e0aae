#pragma once

#include "engine/scene/Engine.h"

namespace gobble {

/// Installs the engine, chooses the back ends and registers every type of the game. No scene is loaded yet.
void InstallApplication(EngineOptions options);

}  // namespace gobble
