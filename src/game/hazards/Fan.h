#pragma once

#include <vector>

#include "game/hazards/LoopingHazardController.h"

namespace gobble {
class ParticleEffect;
}

namespace gobble::game {

/// Blows a stream of wind whose particles push every body they strike.
class Fan final : public Component {
public:
    void Initialize();
    void Activate();
    void Deactivate() {}

    float Force() const { return _force; }
    void SetForce(float force);

private:
    float _force = 50;  // that each particle of wind gives the body it strikes
    Ref<SceneObject> _propellerContainer;
    Ref<ParticleEffect> _windEffect;  // collides with the world

    SCENE_FIELDS(Fan, _force, _propellerContainer, _windEffect)
};

/// Starts a level's fans and plays their whirr while the level runs.
class FanController final : public LoopingHazardController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    bool HasSoundSource() const override { return !_fans.empty(); }

    std::vector<Ref<Fan>> _fans;

    SCENE_FIELDS(FanController)
};

}  // namespace gobble::game
