/*
 * Answers questions about the simulated world without keeping any state of its own. The casts and
 * the overlap test go to the collider index of the one Simulation, which hears of pending body
 * changes before it is handed out. The body list and the hash read the bodies directly.
 */
#include "engine/physics/Physics.h"

#include <span>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace gobble {

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return CastSphere(ray, 0, maxDistance, layers, triggers);
}

std::optional<RayHit> Physics::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
    return Simulation::Get().Index().Cast(ray, radius, maxDistance, layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    ColliderIndex& index = Simulation::Get().Index();
    index.MarkStale();  // asked rarely, and often right after things have been put in place
    btSphereShape sphere(radius);
    return index.Overlap(sphere, {center, Quat()}, layers, triggers);
}

std::vector<Ref<RigidBody>> Physics::Bodies() {
    return Simulation::Get().Bodies();
}

uint64_t Physics::PositionHash() {
    constexpr uint64_t kFnvOffset = 14695981039346656037u;
    constexpr uint64_t kFnvPrime = 1099511628211u;
    uint64_t hash = kFnvOffset;
    for (const Ref<RigidBody>& body : Simulation::Get().Bodies()) {
        const Vec3 position = body->Position();
        // Takes x, y and z as one run of 12 bytes, so they must lie side by side in memory. Bits
        // count, not values: 0.0 and -0.0 give different hashes. The order of the bodies matters
        // too.
        for (const std::byte byte : std::as_bytes(std::span(&position.x, 3))) {
            hash = (hash ^ std::to_integer<uint64_t>(byte)) * kFnvPrime;
        }
    }
    return hash;
}

}  // namespace gobble
