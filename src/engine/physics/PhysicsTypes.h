#pragma once

namespace gobble {

/// Registers the physics components and joins the frame.
void InstallPhysics();

}  // namespace gobble
