/*
 * Notes the world rotation and the offset from the parent at the start, then writes both back late
 * in each frame, over whatever the parent's turn did to them.
 */
#include "game/level/FixedPosRot.h"

#include "engine/scene/SceneObject.h"

namespace gobble::game {

namespace {
constexpr float kTurn = 360;
}

void FixedPosRot::OnStart() {
    const Transform& transform = GetTransform();
    const Vec3 angles = transform.EulerAngles();
    _initialRotation = {Repeat(angles.x, kTurn), Repeat(angles.y, kTurn), Repeat(angles.z, kTurn)};
    const Ref<Transform> parent = transform.Parent();
    // Without a parent the offset counts from the world's origin, so the object is held where it
    // started.
    _initialDeltaPosition = transform.Position() - (parent ? parent->Position() : Vec3(0));
}

void FixedPosRot::OnLateFrame() {
    Transform& transform = GetTransform();
    transform.SetEulerAngles(_initialRotation);
    const Ref<Transform> parent = transform.Parent();
    transform.SetPosition((parent ? parent->Position() : Vec3(0)) + _initialDeltaPosition);
}

}  // namespace gobble::game
