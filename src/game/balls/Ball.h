#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/EyeLookSystem.h"
#include "game/hazards/HazardTargets.h"

namespace gobble {
class RigidBody;
}

namespace gobble::game {

class BallMan;
class BallWoman;
class CharacterAnimator;
class LevelOutDetector;

/// One half of a couple: a rigid ball with a face, which has to reach its partner unharmed.
class Ball : public Component,
             public IHitLazer,
             public IHitBomb,
             public IBubbleInteractable,
             public ITargetForEnemy,
             public ILookingObject {
public:
    /// With the point of contact, and the physics steps to wait before the celebration.
    static inline Event<BallMan&, BallWoman&, Vec3, int> EventOnManHitWoman;
    static inline Event<Ball&> EventDieFromEnemy;
    static inline Event<Ball&> EventScreenOut;
    static inline Event<Ball&> EventDieFromLazer;

    bool MakingLove = false;  // it has met its partner
    bool IsAlive = false;

    /// Chooses the skin; a ball that lacks it wears its first.
    void SetData(Ref<Transform> downTarget, Ref<Transform> upTarget, CharacterType type);
    /// The ball hangs still from here until Activate.
    virtual void Initialize();
    virtual void Activate();
    virtual void Deactivate();
    virtual void HitEnemy();

    void ActivateRigidbody(bool isDynamic);
    void ActivateCollider(bool isEnabled);
    /// Also frees it from its rope.
    void SetMakingLove();

    void ShowSadFace();
    void LookForward();
    void ShowHappyFace() { LookForward(); }
    // A ball has no shocked face, and its eyes follow nothing.
    void ShowShockFace() {}
    void LookAtTargets(const LookTargets&) {}

    void HitLaser() override;

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

    Transform& BubbleTransform() const override { return GetTransform(); }
    bool CanEnterBubble() const override { return IsSingle(); }
    void StartEnterBubble() override;
    void EndEnterBubble() override;
    void OnBubbleBurst() override {}

    Transform& transform() const override { return GetTransform(); }
    Vec3 CenterPoint() const override { return GetTransform().Position(); }

    /// Alive and still looking for its partner.
    bool IsSingle() const { return IsAlive && !MakingLove; }

protected:
    void OnContactBegin(const Contact& contact) override;
    /// Shows the decoration at `index`, and moves the index on.
    void WearNextDecoration(size_t& index);

private:
    void ShowLook(SceneObject& look);
    void SetDecorationsBlack();
    void HideRope();

    std::vector<Ref<CharacterContent>> _characterContents;
    Ref<EyeLookSystem> _eyeLookSystem;
    Ref<CharacterAnimator> _ballAnimator;
    Ref<LevelOutDetector> _levelOutDetector;
    Ref<SceneObject> _rope;
    std::vector<Ref<SceneObject>> _decorations;

    Ref<CharacterContent> _currentContent;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Ref<Transform> _minYDownTarget;
    Ref<Transform> _maxYTarget;
    bool _kinematicOnStart = false;

    SCENE_FIELDS(Ball, _characterContents, _eyeLookSystem, _ballAnimator, _levelOutDetector, _rope, _decorations)
};

/// The ball that notices the meeting.
class BallMan final : public Ball {
public:
    void Initialize() override;

private:
    void OnContactBegin(const Contact& contact) override;

    static inline size_t _decorIndex = 0;

    SCENE_FIELDS(BallMan)
};

/// The ball that is met. Her colliders carry the tag "BallWoman".
class BallWoman final : public Ball {
public:
    void Initialize() override;

private:
    static inline size_t _decorIndex = 0;

    SCENE_FIELDS(BallWoman)
};

/// Keeps a ball's art upright while the ball rolls.
class BallBody final : public Component {
    void OnLateFrame() override { GetTransform().SetRotation({}); }

    SCENE_FIELDS(BallBody)
};

/// Hides its object when the level starts.
class BallShadow final : public Component {
    void OnStart() override { GetObject().SetActive(false); }

    SCENE_FIELDS(BallShadow)
};

}  // namespace gobble::game
