/*
 * Keeps a chain of random waits and hops going, in which each hop queues the next wait. Activate
 * gathers the bodies before it starts the chain.
 */
#include "game/characters/JumpUpEnemySystem.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/shell/Delay.h"

namespace gobble::game {

void JumpUpEnemySystem::Activate() {
    _rbs = GetComponentsInChildren<RigidBody>();
    Jump();
}

void JumpUpEnemySystem::Jump() {
    if (_LockJump) return;
    Delay::Second(*this, Random::Range(JumpDelayRange.x, JumpDelayRange.y), [this] {
        Hop();
        Jump();
    });
}

void JumpUpEnemySystem::Deactivate() {
    // The lock makes later Jump calls return at once, so no new wait is queued.
    _LockJump = true;
    StopAllRoutines();
}

void JumpUpEnemySystem::Hop() {
    const float impulse = Random::Range(JumpImpulsRange.x, JumpImpulsRange.y);
    // Successive hops twist in opposite directions.
    _torqueDirection = -_torqueDirection;
    for (const Ref<RigidBody>& body : _rbs) {
        body->AddForce(kUp * impulse, ForceMode::Impulse);
        body->AddTorque(Vec3(torqueImpulse * static_cast<float>(_torqueDirection)), ForceMode::Impulse);
    }
}

}  // namespace gobble::game
