/*
 * Makes stones and walls react to a blast, and arms the detectors that notice when they leave the
 * level. The controller gathers the stones and arms them on activation, while a wall sets itself
 * up in OnStart and is armed only by its first blast. That blast can also reshape the wall, change
 * its material and throw it.
 */
#include "game/hazards/Props.h"

#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/scene/Scenes.h"
#include "game/hazards/HazardLevelOut.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {
namespace {

constexpr float kFlattenedDepth = 0.4f;

void ArmIfAny(const Ref<LevelOutDetector>& detector) {
    if (detector) ArmLevelOut(*detector, /*destroyOnLevelOut=*/true);
}

}  // namespace

void Stone::Initialize() {
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
    _rigidbody = GetComponent<RigidBody>();
}

void Stone::Activate() {
    ArmIfAny(GetComponent<LevelOutDetector>());
}

void Stone::ActionInBombBlastArea(Transform& bomb) {
    const Vec3 away = Normalized(GetTransform().Position() - bomb.Position());
    // Multiplying by the mass gives light and heavy stones the same change of speed: a force of 5
    // on a mass of 3 is an impulse of 15, which adds 5. Dropping z keeps the push in the plane.
    _rigidbody->AddForce(Vec3(away.x, away.y, 0) * _bombForce * _rigidbody->Mass(), ForceMode::Impulse);
}

void Wall::OnStart() {
    _chamferBox = GetComponent<ChamferBoxMesh>();
    _meshRenderer = GetComponent<MeshRenderer>();
    _levelOutDetector = GetComponent<LevelOutDetector>();
    TileTextures();
}

void Wall::TileTextures() {
    if (!_meshRenderer || !_meshRenderer->SharedMaterial()) return;
    Material& material = _meshRenderer->OwnMaterial();
    const Vec2 size(GetTransform().WorldScale());
    // The texture repeats once per world unit: a wall of 4 by 2 shows it 4 times across and 2
    // times up.
    for (const auto& [name, texture] : material.textures) material.textureScales[name] = size;
}

// The blast pushes only a wall with a body of its own, and one that does not ignore the push.
bool Wall::IsThrown() const {
    return !_ignorBombForce && GetComponent<RigidBody>();
}

void Wall::ActionInBombBlastArea(Transform&) {
    // The blast calls this once per collider, and a wall is changed only once.
    if (_isDynamic) return;
    // A chamfer box gets its new depth by a rebuilt mesh, another wall by its z scale, and that
    // only if DeformOnBlast is set.
    if (_chamferBox) {
        _chamferBox->length = kFlattenedDepth;
        _chamferBox->Rebuild();
    } else if (DeformOnBlast) {
        Vec3 scale = GetTransform().LocalScale();
        scale.z = kFlattenedDepth;
        GetTransform().SetLocalScale(scale);
    }
    if (_meshRenderer && _localMaterial) {
        _meshRenderer->SetMaterial(_localMaterial);
        // The new material comes with its own texture scales, so they are set again.
        TileTextures();
    }
    if (IsThrown()) FlyOutOfSight();
    _isDynamic = true;
    ArmIfAny(_levelOutDetector);
}

// Thrown at the camera, it would otherwise tumble across the whole level before it falls out of it.
void Wall::FlyOutOfSight() {
    Tween::Scale(GetTransform(), GetTransform().LocalScale() * _flightGrowth, _fadeSeconds);
    if (!_meshRenderer) return;
    Tween::Fade(*_meshRenderer, 0, _fadeSeconds).With(_fadeEase).Then(this, [this] {
        // Once faded out, the wall is no longer drawn, but its object remains.
        _meshRenderer->SetEnabled(false);
    });
}

void DefaultObjectController::Initialize() {
    _stoneList = Scenes::FindAll<Stone>();
    for (const Ref<Stone>& stone : _stoneList) stone->Initialize();
}

void DefaultObjectController::Activate() {
    for (const Ref<Stone>& stone : _stoneList) {
        if (stone) stone->Activate();
    }
}

}  // namespace gobble::game
