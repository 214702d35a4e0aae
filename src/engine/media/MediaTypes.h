#pragma once

namespace gobble {

/// Registers the sound and video components and, unless the run is simulated, opens the sound device.
void InstallMedia();

}  // namespace gobble
