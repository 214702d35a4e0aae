#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/hazards/HazardTargets.h"

namespace gobble {
class AudioSource;
class LineRenderer;
class ParticleEffect;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

/// A laser cannon. Its beam leaves along the cannon's own x axis and stops at the first solid collider, harming
/// whatever body it rests on in every physics step. A blast breaks it for good.
class Prax_LaserDemo final : public Component, public IHitBomb {
public:
    /// The beam has come to rest on another body than in the last step; the body may be none (scenery).
    Event<Ref<RigidBody>> EventHit;
    /// The beam runs free again after it rested on something.
    Event<> EventWorks;

    bool Active = false;  // firing
    Ref<Transform> HitEffect;
    float HitOffset = 0;  // of the hit effect from the surface, along its normal
    LayerMask Mask = LayerMask::Everything();
    bool useLaserRotation = false;  // the hit effect takes the cannon's rotation instead of facing out of the surface
    float MaxLength = 30;
    float MainTextureLength = 1;  // repeats per unit of beam
    float NoiseTextureLength = 1;
    float NoiseScrollSpeed = 2;  // repeats a second that the noise runs along the beam
    Vec4 Length{1};              // x, y: tiling of "_MainTex"; z, w: of "_Noise"
    bool LaserSaver = false;     // the beam line has been switched on once
    bool UpdateSaver = false;    // the beam is frozen
    bool ModeHit = false;        // the beam ended on something at the last change
    bool flyToCamera = false;
    bool ignoreBombForce = false;

    void Initialize();
    void Activate();
    void Deactivate();
    void DisablePrepare();

    bool FlyToCamera() const override { return flyToCamera; }
    bool IgnoreBombForce() const override { return ignoreBombForce; }
    void ActionInBombBlastArea(Transform&) override { BlowUp(); }
    void ActionInBombCollisionArea(Transform&) override {}

    /// The beam's direction in the world.
    Vec3 Direction() const;

private:
    void OnPhysicsStep() override;
    void BlowUp();
    void SetBeamLength(float length);

    std::vector<Ref<SceneObject>> _activeParts;  // shown while it works
    Ref<SceneObject> _cannonDead;
    Ref<LineRenderer> _lineRenderer;  // the beam's drawing, which a blast switches off

    Ref<LineRenderer> LaserLineRenderer;
    std::vector<Ref<ParticleEffect>> Effects;
    std::vector<Ref<ParticleEffect>> Hit;
    Ref<RigidBody> _lastHit;
    float _noiseOffset = 0;

    SCENE_FIELDS(Prax_LaserDemo, HitEffect, HitOffset, Mask, useLaserRotation, MaxLength, MainTextureLength,
                 NoiseTextureLength, NoiseScrollSpeed, flyToCamera, ignoreBombForce, _activeParts, _cannonDead,
                 _lineRenderer)
};

/// A cannon's own sounds: a hum while the beam runs free, sparks while it burns into something.
class Laser final : public Component {
public:
    void Initialize();
    void Activate();

private:
    void Works();

    Ref<AudioSource> _laser;
    Ref<AudioSource> _sparks;

    SCENE_FIELDS(Laser, _laser, _sparks, Initialize, Activate)
};

}  // namespace gobble::game
