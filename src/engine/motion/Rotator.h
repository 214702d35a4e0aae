#pragma once

#include "engine/scene/Component.h"

namespace gobble {

/// Spins its object for as long as it is enabled.
class Rotator final : public Component {
public:
    float speed = 90;  // degrees a second; about z, positive is anticlockwise
    Vec3 axis{0, 0, 1};

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool CarriesBody() const;
    void Turn();

    Clock _clock = Clock::Game;

    SCENE_FIELDS(Rotator, speed, axis, _clock)
};

}  // namespace gobble
