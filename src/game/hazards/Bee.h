#pragma once

#include <vector>

#include "game/characters/EyeLookSystem.h"
#include "game/hazards/HazardTargets.h"
#include "game/hazards/LoopingHazardController.h"

namespace gobble {
class AudioSource;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

/// How a bee makes its way to what it chases.
class IBeeFlyerBehavior {
public:
    virtual ~IBeeFlyerBehavior() = default;
    /// Raised once a flight, when its target has gone.
    virtual Event<>& EventNoTarget() = 0;
    virtual void Initialize() = 0;
    virtual void Fly(IBeeTarget& target) = 0;
    virtual void StopFlying() = 0;
};

/// Pulls its body toward the target in every physics step, and away from whatever it bumps into for a while.
class BeeFlyerBehavior final : public Component, public IBeeFlyerBehavior {
public:
    bool IsFlying = false;

    Event<>& EventNoTarget() override { return _eventNoTarget; }
    void Initialize() override;
    void Fly(IBeeTarget& target) override;
    void StopFlying() override;

private:
    void OnPhysicsStep() override;
    void OnContactStay(const Contact& contact) override;

    Event<> _eventNoTarget;
    float _impulsForward = 15;        // toward the target, per unit of mass
    float _impulsCollision = 30;      // away from the last contact, per unit of mass
    Vec2 _delayAfterCollision{0, 0};  // physics steps of pushing away
    float _dirAwayOffset = 30;        // largest random turn of the way away, in degrees

    Ref<RigidBody> _rigidBody;
    float _timerDelayCollision = 0;
    Vec3 _dirAwayCollision{0};
    Ref<IBeeTarget> _currentTarget;
    Vec3 _targetPosition{0};  // where the target was last seen
    bool _isEventNoTargetActivated = false;

    SCENE_FIELDS(BeeFlyerBehavior, _impulsForward, _impulsCollision, _delayAfterCollision, _dirAwayOffset)
};

/// A bee: it chases a red cell and kills any soft character that it touches. Its colliders carry the tag "Bee".
class Bee final : public Component, public IHitLazer, public ITargetForLook, public IHitBomb {
public:
    static inline Event<Bee&> StaticEventDie;
    static inline Event<Bee&> StaticEventTargetLost;

    void Initialize();
    void Activate(IBeeTarget& target);
    void Deactivate();

    void HitLaser() override;

    Vec3 LookPoint() const override { return GetTransform().Position(); }
    Transform& transform() const override { return GetTransform(); }

    /// A blast kills a bee without throwing it.
    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return true; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

private:
    Ref<ParticleEffect> _blastEffect;
    Ref<IBeeFlyerBehavior> _flyerBehavior;
    Ref<AudioSource> _soundDie;

    SCENE_FIELDS(Bee, _blastEffect)
};

/// Deals a level's bees their targets, finds them new ones, removes the dead and plays the swarm while any flies.
class BeeController final : public LoopingHazardController {
public:
    bool IsActive = false;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    bool HasSoundSource() const override { return !_beeList.empty(); }
    void OnBeeDie(Bee& bee);
    void OnBeeTargetLost(Bee& bee);
    void TestSwarm();

    std::vector<Ref<Bee>> _beeList;
    std::vector<Ref<IBeeTarget>> _beeTargets;

    SCENE_FIELDS(BeeController)
};

}  // namespace gobble::game
