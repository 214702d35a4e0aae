#pragma once

#include <vector>

#include "game/hazards/HazardTargets.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

class LevelOutDetector;

/// A passive body that kills the balls and bursts the bubbles that touch it. Its colliders carry the tag "Enemy".
/// A beam or a blast destroys it.
class Enemy final : public Component, public IHitLazer, public IHitBomb {
public:
    static inline Event<Enemy&> EventStaticInLazerRay;
    static inline Event<Enemy&> EventStaticInBlastArea;
    static inline Event<Enemy&> EventStaticLevelOut;

    bool IsActive = false;
    Ref<ParticleEffect> BlastEffect;

    void Initialize();
    void Activate();
    void Deactivate() { IsActive = false; }

    void HitLaser() override;

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

private:
    void Die();

    Ref<RigidBody> _rigidbody;
    Ref<LevelOutDetector> _levelOutDetector;
    Ref<AudioSource> _soundPshsh;

    SCENE_FIELDS(Enemy, BlastEffect)
};

/// Prepares a level's enemies.
class EnemyController final : public Component, public ILevelController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    std::vector<Ref<Enemy>> _enemies;

    SCENE_FIELDS(EnemyController)
};

/// Hops toward a target again and again, spinning each way in turn, once something starts it.
class Jumper final : public Component {
public:
    Vec2 JumpDelayRange{1, 2};     // seconds between hops
    Vec2 JumpImpulsRange{10, 20};  // strength of a hop

    void Initialize();
    void StartJump(Transform& target);
    void Jump();
    void StopJump() { CancelCalls(); }

private:
    void JumpStep();

    Ref<Transform> _target;
    bool _LockJump = false;
    int _torqueDirection = 1;
    Ref<RigidBody> _rb;

    SCENE_FIELDS(Jumper, JumpDelayRange, JumpImpulsRange, _target, _LockJump)
};

/// What a rebound pushes away from.
enum class RebountType { Regular, Enemy };
ENUM_NAMES(RebountType, Regular, Enemy)

/// Pushes its body toward a chosen object or point, once something starts it.
class MoveToTargetSystem final : public Component {
public:
    enum class MoveType { Idle, ToTarget, ToPoint };
    NESTED_ENUM_NAMES(MoveType, Idle, ToTarget, ToPoint)

    void Initialize();
    void FollowTheObject(ITargetForEnemy& target);
    void FollowThePoint(Vec3 point);
    void StopMoveToTarget();
    void Rebound(Vec3 point, RebountType type);

    MoveType CurrentMove() const { return _moveType; }

private:
    void OnPhysicsStep() override;
    void StartMoving();
    void MoveTowards(Vec3 goal);

    float _drag = 1;         // given to the body when a move starts
    float _addForce = 0.5f;  // impulse toward the goal in each physics step, whatever the mass
    float _maxSpeed = 5;     // no push while faster
    Vec2 _reboundRegularForce{4, 6};
    Vec2 _reboundEnemyForce{2, 4};
    float _reboundAngle = 2;     // largest random turn of a rebound, in degrees
    float _reboundDelay = 0.5f;  // seconds before the next rebound

    Ref<RigidBody> _rigidbody;
    MoveType _moveType = MoveType::Idle;
    Ref<ITargetForEnemy> _targetObject;
    Vec3 _targetPoint{0};
    bool _hasRebound = false;

    SCENE_FIELDS(MoveToTargetSystem, _drag, _addForce, _maxSpeed, _reboundRegularForce, _reboundEnemyForce,
                 _reboundAngle, _reboundDelay)
};

}  // namespace gobble::game
