#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class RigidBody;
}

namespace gobble::game {

/// Makes a microbe hop now and then.
class JumpUpEnemySystem final : public Component {
public:
    Vec2 JumpDelayRange;   // seconds
    Vec2 JumpImpulsRange;  // on each point
    float torqueImpulse = 1.0f;

    void Activate();
    /// Hops after a random wait, and goes on doing so.
    void Jump();
    void Deactivate();

private:
    void Hop();

    bool _LockJump = false;
    int _torqueDirection = 1;
    std::vector<Ref<RigidBody>> _rbs;

    SCENE_FIELDS(JumpUpEnemySystem, JumpDelayRange, JumpImpulsRange, torqueImpulse, _LockJump)
};

}  // namespace gobble::game
