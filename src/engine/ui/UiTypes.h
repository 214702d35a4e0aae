#pragma once

namespace gobble {

/// Registers the user interface's components, and has each frame route touches and arrange the canvases.
void InstallUi();

}  // namespace gobble
