#pragma once

#include <vector>

#include "game/hazards/LoopingHazardController.h"

namespace gobble::game {

class Prax_LaserDemo;

/// Starts a level's laser cannons a physics step after the level does, and plays their hum.
class LazerController final : public LoopingHazardController {
public:
    void Initialize() override;
    void Activate() override;
    /// The cannons keep firing; only the hum stops.
    void Deactivate() override { StopFollowing(); }

private:
    bool HasSoundSource() const override { return !_lasers.empty(); }

    std::vector<Ref<Prax_LaserDemo>> _lasers;

    SCENE_FIELDS(LazerController)
};

}  // namespace gobble::game
