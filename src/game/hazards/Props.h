#pragma once

#include <vector>

#include "engine/motion/Ease.h"
#include "engine/render/Material.h"
#include "game/hazards/HazardTargets.h"
#include "game/shell/Controllers.h"

namespace gobble {
class ChamferBoxMesh;
class MeshRenderer;
class RigidBody;
}  // namespace gobble

namespace gobble::game {

class LevelOutDetector;

/// A loose rock: a blast throws it harder than other bodies, and a bubble may carry it.
class Stone final : public Component, public IHitBomb, public IBubbleInteractable {
public:
    void Initialize();
    void Activate();

    bool FlyToCamera() const override { return false; }
    bool IgnoreBombForce() const override { return false; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

    Transform& BubbleTransform() const override { return GetTransform(); }
    bool CanEnterBubble() const override { return _isAllowRetraction; }
    void StartEnterBubble() override {}
    void EndEnterBubble() override {}
    void OnBubbleBurst() override {}

private:
    float _bombForce = 20;  // per unit of mass, on top of the blast's own push
    bool _isAllowRetraction = false;
    Ref<RigidBody> _rigidbody;

    SCENE_FIELDS(Stone, _bombForce, _isAllowRetraction)
};

/// A wall that stands fixed until the first blast flattens it, darkens it and throws it at the camera, fading as it
/// comes near. Its texture repeats once a unit, so that a long wall shows more bricks, not wider ones.
class Wall final : public Component, public IHitBomb {
public:
    bool DeformOnBlast = true;  // flatten by scale when there is no generated box

    bool FlyToCamera() const override { return true; }
    bool IgnoreBombForce() const override { return _ignorBombForce; }
    void ActionInBombBlastArea(Transform& bomb) override;
    void ActionInBombCollisionArea(Transform&) override {}

    bool IsDynamic() const { return _isDynamic; }

private:
    void OnStart() override;
    void TileTextures();
    bool IsThrown() const;
    void FlyOutOfSight();

    bool _ignorBombForce = false;
    Asset<Material> _localMaterial;  // its look once blasted; a see-through shader lets it fade
    float _fadeSeconds = 0.6f;       // from the blast until a thrown wall is out of sight
    Ease _fadeEase = Ease::InQuad;
    float _flightGrowth = 1.6f;  // its size when out of sight, to its size on the blast: it comes at the camera
    Ref<ChamferBoxMesh> _chamferBox;
    Ref<MeshRenderer> _meshRenderer;
    Ref<LevelOutDetector> _levelOutDetector;
    bool _isDynamic = false;

    SCENE_FIELDS(Wall, DeformOnBlast, _ignorBombForce, _localMaterial, _fadeSeconds, _fadeEase, _flightGrowth)
};

/// Marks an object as spikes in the editor's eyes; it does nothing.
class SpikeMarker final : public Component {
    SCENE_FIELDS(SpikeMarker)
};

/// Marks a rock; it does nothing.
class Rock final : public Component {
    SCENE_FIELDS(Rock)
};

/// Marks the parent of a level's objects; nothing depends on it.
class LevelObjectContainer final : public Component {
    SCENE_FIELDS(LevelObjectContainer)
};

/// Prepares a level's stones.
class DefaultObjectController final : public Component, public ILevelController {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

private:
    std::vector<Ref<Stone>> _stoneList;

    SCENE_FIELDS(DefaultObjectController)
};

}  // namespace gobble::game
