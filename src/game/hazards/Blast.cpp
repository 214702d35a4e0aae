/*
 * Moves the effect out from under its owner, then switches it on and plays it.
 */
#include "game/hazards/Blast.h"

#include "engine/motion/ParticleEffect.h"

namespace gobble::game {

void PlayBlastBeside(ParticleEffect& blast, const Transform& owner) {
    blast.GetTransform().SetParent(owner.Parent());
    blast.GetObject().SetActive(true);
    blast.Play();
}

}  // namespace gobble::game
