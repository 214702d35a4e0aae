#pragma once

namespace gobble {

/// Hooks input and the preferences into the engine's frame and life cycle.
void InstallPlatform();

}  // namespace gobble
