#pragma once

#include "engine/scene/Engine.h"

namespace gobble {

/// Initialises the engine and installs all its subsystems.
void InstallEngine(EngineOptions options);

}  // namespace gobble
