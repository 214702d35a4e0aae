/*
 * Declares the ring point that hazards and bubbles can act on, so that hitting any one point
 * counts as hitting the character. The hazard interfaces are answered here with fixed replies or
 * passed on to the shared character.
 */
#pragma once

#include "game/characters/SoftPoint.h"
#include "game/hazards/HazardTargets.h"

namespace gobble::game {

class BaseSoftCharacter;
class SoftBody;

/// A point that tells its character what touches it.
class CharacterSoftPoint final : public SoftPoint, public IHitLazer, public IHitBomb, public IBubbleInteractable {
public:
    void Initialize(Vec3 position, Transform& parent, float colliderRadius, Asset<PhysicsMaterial> physicMaterial,
                    float mass) override;

    void HitLaser() override;

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform& bomb) override;
    // Empty on purpose: only the blast area is passed on to the character.
    void ActionInBombCollisionArea(Transform&) override {}

    /// The whole soft body's.
    Transform& BubbleTransform() const override;
    // BubbleTransform dereferences the body, so a point without one must refuse the bubble.
    bool CanEnterBubble() const override { return static_cast<bool>(_mySoftBody); }
    void StartEnterBubble() override;
    void EndEnterBubble() override;
    void OnBubbleBurst() override {}

private:
    void OnContactBegin(const Contact& contact) override;

    Ref<BaseSoftCharacter> _mySoftCharacter;
    Ref<SoftBody> _mySoftBody;

    SCENE_FIELDS(CharacterSoftPoint)
};

}  // namespace gobble::game
