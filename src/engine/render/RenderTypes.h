#pragma once

namespace gobble {

/// Registers the drawing components and hooks into the frame.
void InstallRender();

}  // namespace gobble
