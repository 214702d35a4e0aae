/*
 * Lets enemies die or drop out of the level, and moves bodies by impulses. The controller gathers
 * the enemies once, initializes them and then switches them on and off. A laser or a blast makes
 * an enemy play its effect and sound and destroy its object, and a static event tells the
 * listeners. Jumper and MoveToTargetSystem push the RigidBody they fetch in Initialize, so that
 * must run before a jump or a move starts. The first keeps going by delayed calls, the second acts
 * in each physics step as its move type says.
 */
#include "game/hazards/Enemy.h"

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardLevelOut.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelOutDetector.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void Enemy::Initialize() {
    // Puts the enemy into the plane z = 0: (3, 2, 0.7) becomes (3, 2, 0).
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
    _rigidbody = GetComponent<RigidBody>();
    _soundPshsh = GameManager::Get<SoundController>()->GetSound("Pshsh");
    _levelOutDetector = GetComponent<LevelOutDetector>();
}

void Enemy::Activate() {
    IsActive = true;
    if (!_levelOutDetector) return;
    // The handler is set before the detector is armed, so that no report can come too early for
    // it.
    _levelOutDetector->OnLevelOut([this] {
        IsActive = false;
        GetObject().SetActive(false);
        EventStaticLevelOut.Raise(*this);
    });
    ArmLevelOut(*_levelOutDetector, /*destroyOnLevelOut=*/true);
}

void Enemy::HitLaser() {
    Die();
    // Destroy has already been called on the object when the listeners get the enemy.
    EventStaticInLazerRay.Raise(*this);
}

void Enemy::ActionInBombBlastArea(Transform&) {
    Die();
    EventStaticInBlastArea.Raise(*this);
}

void Enemy::Die() {
    if (BlastEffect) PlayBlastBeside(*BlastEffect, GetTransform());
    if (_soundPshsh) _soundPshsh->Play();
    GetObject().Destroy();
}

void EnemyController::Initialize() {
    _enemies = Scenes::FindAll<Enemy>();
    for (const Ref<Enemy>& enemy : _enemies) enemy->Initialize();
}

void EnemyController::Activate() {
    for (const Ref<Enemy>& enemy : _enemies) {
        // An enemy may have been destroyed since Initialize filled the list.
        if (enemy) enemy->Activate();
    }
}

void EnemyController::Deactivate() {
    for (const Ref<Enemy>& enemy : _enemies) {
        if (enemy) enemy->Deactivate();
    }
}

void Jumper::Initialize() {
    _rb = GetComponent<RigidBody>();
}

void Jumper::StartJump(Transform& target) {
    _target = target;
    Jump();
}

void Jumper::Jump() {
    // The lock only keeps a new hop from being scheduled. One that is already pending still runs,
    // and the chain ends after it.
    if (_LockJump) return;
    CallAfter(Random::Range(JumpDelayRange.x, JumpDelayRange.y), [this] { JumpStep(); });
}

void Jumper::JumpStep() {
    const float strength = Random::Range(JumpImpulsRange.x, JumpImpulsRange.y);
    // Without a target the direction is zero, so the body spins on the spot. With a target at (3,
    // 4, 0) from here and a strength of 10, the impulse is (6, 8, 0).
    const Vec3 direction = _target ? Normalized(_target->Position() - GetTransform().Position()) : Vec3(0);
    // Flipped before use, so the first hop spins with -1, the second with 1.
    _torqueDirection = -_torqueDirection;
    _rb->AddForce(direction * strength, ForceMode::Impulse);
    _rb->AddTorque(Vec3(strength * static_cast<float>(_torqueDirection)), ForceMode::Impulse);
    // Schedules the next hop, which keeps the chain going until StopJump or the lock ends it.
    Jump();
}

void MoveToTargetSystem::Initialize() {
    _rigidbody = GetComponent<RigidBody>();
}

void MoveToTargetSystem::FollowTheObject(ITargetForEnemy& target) {
    _targetObject = target;
    StartMoving();
    _moveType = MoveType::ToTarget;
}

void MoveToTargetSystem::FollowThePoint(Vec3 point) {
    _targetObject = nullptr;
    _targetPoint = point;
    StartMoving();
    _moveType = MoveType::ToPoint;
}

void MoveToTargetSystem::StopMoveToTarget() {
    _targetObject = nullptr;
    _moveType = MoveType::Idle;
}

void MoveToTargetSystem::StartMoving() {
    _rigidbody->SetDrag(_drag);
    _rigidbody->SetKinematic(false);
    _hasRebound = false;
}

void MoveToTargetSystem::Rebound(Vec3 point, RebountType type) {
    // A body that stays in contact is pushed once, then not again until the delay has passed.
    if (_hasRebound) return;
    _hasRebound = true;
    const Vec2 range = type == RebountType::Regular ? _reboundRegularForce : _reboundEnemyForce;
    const float strength = Random::Range(range.x, range.y);
    const Vec3 away = Normalized(_rigidbody->Position() - point);
    // Turns the push about the z axis by a random angle to either side, so that repeated rebounds
    // differ.
    const Vec3 turned = AngleAxis(Random::Range(-_reboundAngle, _reboundAngle), kForward) * away;
    _rigidbody->AddForce(Vec3(turned.x, turned.y, 0) * strength, ForceMode::Impulse);
    CallAfter(_reboundDelay, [this] { _hasRebound = false; });
}

void MoveToTargetSystem::OnPhysicsStep() {
    switch (_moveType) {
        case MoveType::ToPoint: return MoveTowards(_targetPoint);
        case MoveType::ToTarget:
            // The target can vanish during the chase; the body then gets no more pushes.
            if (!_targetObject) {
                _moveType = MoveType::Idle;
                return;
            }
            return MoveTowards(_targetObject->transform().Position());
        case MoveType::Idle: return;
    }
}

void MoveToTargetSystem::MoveTowards(Vec3 goal) {
    // This limits the pushes, not the speed itself: the last push may carry the body past the
    // limit, and drag has to slow it before the next one.
    if (glm::length(_rigidbody->Velocity()) > _maxSpeed) return;
    const Vec3 direction = Normalized(goal - _rigidbody->Position());
    _rigidbody->AddForce(direction * _addForce, ForceMode::Impulse);
    // Points the x axis at the goal: a direction of (0, 1) gives 90 degrees.
    GetTransform().SetRotation(AngleAxis(std::atan2(direction.y, direction.x) * kDegreesPerRadian, kForward));
}

}  // namespace gobble::game
