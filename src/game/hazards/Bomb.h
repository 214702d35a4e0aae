#pragma once

#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Layers.h"
#include "game/hazards/HazardTargets.h"
#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
class Collider;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

class CameraController;

/// A round charge that swells and blows up once it strikes something, a beam finds it or another blast reaches it.
/// The blast tells a small area at once and, a physics step later, a wide one that it throws, kills and breaks.
class Bomb final : public Component, public IBubbleInteractable, public IHitBomb, public IHitLazer {
public:
    /// After the wide area has had its blast.
    static inline Event<Bomb&> StaticEventBlast;

    bool Active = false;  // armed

    void Activate();
    float BlastAreaRadius() const;
    float CollisionAreaRadius() const;
    void ActivateColliders(bool isEnabled);
    void StartRise();
    void Blast();

    bool IsBlasting() const { return _isBlasting; }

    void HitLaser() override { StartRise(); }

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

    Transform& BubbleTransform() const override { return GetTransform(); }
    bool CanEnterBubble() const override { return true; }
    void StartEnterBubble() override;
    void EndEnterBubble() override;
    void OnBubbleBurst() override;

private:
    void OnContactBegin(const Contact& contact) override;
    void ApplyBlastArea();
    void Throw(RigidBody& body, Collider& collider, const IHitBomb& target);

    Ref<ParticleEffect> _boomEffect;
    Ref<Transform> _visualBody;
    Ease _riseEase = Ease::OutFlash;
    float _riaseDelay = 0.8f;             // seconds of swelling
    Ref<Transform> _collisionAreaSprite;  // each radius is half the marker's x scale
    Ref<Transform> _blastAreaSprite;
    LayerMask _layerMask = LayerMask::Everything();
    float _blastForce = 0;  // per unit of mass
    float _torqueForce = 0;
    int _startFramesDelay = 20;  // physics steps from activation until a touch sets it off
    bool _kinematicPreBlast = false;
    Vec3 _onBubbleBlastForce{0, 10, 0};

    Ref<RigidBody> _rigidBody;
    std::vector<Ref<Collider>> _colliders;
    Ref<Transform> _mainCamera;
    Ref<AudioSource> _soundFuse;
    Ref<AudioSource> _soundBlast;
    Ref<AudioSource> _soundMetalHit;
    bool _hasCriticalHit = false;
    bool _isRising = false;
    bool _isBlasting = false;

    SCENE_FIELDS(Bomb, _boomEffect, _visualBody, _riseEase, _riaseDelay, _collisionAreaSprite, _blastAreaSprite,
                 _layerMask, _blastForce, _torqueForce, _startFramesDelay, _kinematicPreBlast, _onBubbleBlastForce)
};

/// Starts a level's bombs, and turns each blast into a hole in the sand, a jolt and the end of the bomb.
class BombController final : public Component, public ILevelController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

private:
    void OnDestroy() override;
    void OnBlast(Bomb& bomb);

    std::vector<Ref<Bomb>> _bombList;

    SCENE_FIELDS(BombController)
};

}  // namespace gobble::game
