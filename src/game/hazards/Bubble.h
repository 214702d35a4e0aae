#pragma once

#include <vector>

#include "engine/motion/Ease.h"
#include "game/hazards/HazardTargets.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
class Collider;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

class CharacterCollisionController;

/// Draws an object into the centre of its bubble, then hands it back to its old parent.
class RetractionSystem final : public Component {
public:
    bool Active = false;  // drawing in

    /// Run once, when the drawing-in ends. Returns this, to be chained before Retract.
    RetractionSystem& OnComplete(Action callback);
    void Retract(Transform& target);
    void StopRetract();
    /// Puts the object at the centre at once, and ends the drawing-in.
    void FinishRetract();

private:
    Action _callbackOnComplete;
    Ease _easeType = Ease::OutSine;
    float _duration = 0.5f;  // seconds
    Ref<Transform> _objectToRetract;
    Ref<Transform> _parentObject;

    SCENE_FIELDS(RetractionSystem, _easeType, _duration)
};

/// A bubble that floats up, takes in the first thing it touches that fits, and carries it until something bursts it.
/// Its colliders enclose what it carries. Its object carries the tag "Bubble".
class Bubble final : public Component, public IHitBomb, public IHitLazer {
public:
    /// A contact began while the bubble is floating; the controller decides what follows.
    static inline Event<Bubble&, const Contact&> StaticEventContactEnter;

    bool IsActive = false;  // floating, and able to burst
    Ref<IBubbleInteractable> InsideObject;

    void Initialize();
    void Activate();
    void Burst();
    void StartEnterBubble(IBubbleInteractable& object);
    void ExitBubble() { InsideObject = nullptr; }
    void ActivateColliders(bool isEnabled);
    float ExpandMultiplier() const { return _expandMultiplier; }

    void HitLaser() override { Burst(); }

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform&) override { Burst(); }
    void ActionInBombCollisionArea(Transform&) override {}

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnLevelOut();

    float _impulsUp = 0.1f;             // per unit of mass, in every physics step
    Vec2 _rangeStartImpuls{0, 0};       // the downward kick of an empty bubble, per unit of mass
    Vec2 _rangeStartImpulsDelay{1, 2};  // seconds between kicks
    Ref<ParticleEffect> _blast;
    float _expandMultiplier = 1.15f;  // when the character inside eats

    Ref<RigidBody> _rigidbody;
    Ref<RetractionSystem> _retractionSystem;
    std::vector<Ref<Collider>> _colliders;
    Ref<AudioSource> _soundBlast;
    Ref<AudioSource> _soundRetract;
    bool _allowStartImpils = true;

    SCENE_FIELDS(Bubble, _impulsUp, _rangeStartImpuls, _rangeStartImpulsDelay, _blast, _expandMultiplier)
};

/// Starts a level's bubbles and decides what each touch does: burst it, fill it, or let the two characters meet.
class BubbleController final : public Component, public ILevelController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

private:
    void OnDestroy() override;
    void OnContactEnter(Bubble& bubble, const Contact& contact);
    void MeetThroughBubble(Bubble& bubble, IBubbleInteractable& toucher);

    Ref<CharacterCollisionController> _characterCollisionController;
    std::vector<Ref<Bubble>> _bubbles;

    SCENE_FIELDS(BubbleController)
};

}  // namespace gobble::game
