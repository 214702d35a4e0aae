/*
 * Pushes a body away from a blast and rates the force of a collision from masses and velocities.
 */
#include "moxwork/utils/MoxPhysic.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace gobble::mox {

void MoxPhysic::AddExplosionForce(RigidBody& aBody, const Vec3& aCenter, float aForce, float aRadius) {
    const Vec3 offset = aBody.Position() - aCenter;
    const float falloff = 1.0f - glm::length(offset) / aRadius;
    // At distance 2 of radius 8 the falloff is 0.75; past the radius it is negative and would
    // pull.
    if (falloff > 0.0f) aBody.AddForce(Vec3(Vec2(Normalized(offset)), 0.0f) * aForce * falloff);
}

float MoxPhysic::GetCollisionForce(const RigidBody& aBody, const Collider& aCollider) {
    // A collider without a body counts as standing still with mass 1.
    const Ref<RigidBody> other = aCollider.Body();
    const Vec3 velocity = other ? aBody.Velocity() - other->Velocity() : aBody.Velocity();
    const float otherMass = other ? other->Mass() : 1.0f;
    return std::abs(otherMass * aBody.Mass() * velocity.x * velocity.y);
}

}  // namespace gobble::mox
