#pragma once

namespace gobble {
class ParticleEffect;
class Transform;
}  // namespace gobble

namespace gobble::game {

/// Plays a death's blast as a sibling of `owner`, where it stays in place and plays on after the owner is gone.
void PlayBlastBeside(ParticleEffect& blast, const Transform& owner);

}  // namespace gobble::game
