#pragma once

#include <vector>

#include "game/characters/Behaviours.h"

namespace gobble {
class AudioSource;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

class EyeLookSystem;

/// Lifts its character with a series of kicks and a cloud.
class Farter final : public Component, public IFartable {
public:
    float periodicity = 0.15f;  // seconds between kicks
    float fartForce = 10.0f;    // the impulse on each point that the ring was built with
    float fartCount = 10.0f;

    bool IsActive() const override { return _isActive; }
    void Initialize() override;
    void Fart() override;

private:
    Routine Kick();

    bool _isActive = false;
    Ref<ParticleEffect> _fartParticles;
    Ref<EyeLookSystem> _eyeLookSystem;
    std::vector<Ref<RigidBody>> _rbs;
    Ref<AudioSource> _fartSound;

    SCENE_FIELDS(Farter, periodicity, fartForce, fartCount, _fartParticles)
};

}  // namespace gobble::game
