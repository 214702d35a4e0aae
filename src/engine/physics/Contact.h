#pragma once

#include "engine/physics/Collider.h"

namespace gobble {

/// A touch between two solid colliders, at least one of them on a dynamic body, as one of the two sees it.
/// It is reported after the physics step, to the collider's object and to its body's object.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;  // points away from the other

    /// The object of the other collider, which need not be that of its body.
    SceneObject& OtherObject() const { return other->GetObject(); }
    Ref<RigidBody> OtherBody() const { return other->Body(); }
};

}  // namespace gobble
