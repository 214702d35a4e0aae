#pragma once

namespace gobble {

/// Registers the animation components and hooks tweens and animators into the frame.
void InstallMotion();

}  // namespace gobble
