/*
 * Carries positions and rotations between the engine's types and Bullet's. Solids blend two poses
 * to glide between them and compare them to learn whether anything has moved.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/Transform.h"

namespace gobble {

/// A position and a rotation. Private to the physics.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    // Exact, without tolerance: the smallest change of a transform counts as a move in
    // Solid::GlideTo.
    bool operator==(const Pose&) const = default;
};

inline Pose Blend(const Pose& from, const Pose& to, float t) {
    return {LerpUnclamped(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet's quaternion takes w last, while Quat takes it first, so the way back in FromBullet
    // reorders the parts.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace gobble
