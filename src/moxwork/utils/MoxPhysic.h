#pragma once

#include "engine/core/Math.h"

namespace gobble {
class Collider;
class RigidBody;
}  // namespace gobble

namespace gobble::mox {

/// Two formulas for bodies that move in the plane.
class MoxPhysic {
public:
    /// Pushes the body away from the centre; the force fades to nothing at the radius.
    static void AddExplosionForce(RigidBody& aBody, const Vec3& aCenter, float aForce, float aRadius);
    /// Both masses times both components of the relative velocity, so a hit along an axis counts as 0.
    static float GetCollisionForce(const RigidBody& aBody, const Collider& aCollider);
};

}  // namespace gobble::mox
