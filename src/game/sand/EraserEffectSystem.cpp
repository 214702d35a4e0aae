/*
 * Creates its particle effects up front and replays them in turn, so a new burst takes over the
 * one started longest ago.
 */
#include "game/sand/EraserEffectSystem.h"

#include <fmt/format.h>

#include "engine/motion/ParticleEffect.h"

namespace gobble::game {

void EraserEffectSystem::Initialize() {
    if (!_eraserEffectTemplate) return;
    for (int i = 0; i < _cashCount; ++i) {
        const Ref<ParticleEffect> effect = Instantiate(*_eraserEffectTemplate, GetTransform());
        effect->GetObject().name = fmt::format("EraserEffect_{}", i);
        _eraserEffectsCash.push_back(effect);
    }
}

void EraserEffectSystem::PlayEffect(Vec3 position) {
    // The ring stays empty without a template; returning here also keeps the modulo below from
    // dividing by zero.
    if (_eraserEffectsCash.empty()) return;
    ParticleEffect& effect = *_eraserEffectsCash[_curEffectIndex];
    effect.GetTransform().SetPosition(position);
    effect.Play();
    _curEffectIndex = (_curEffectIndex + 1) % _eraserEffectsCash.size();
}

}  // namespace gobble::game
