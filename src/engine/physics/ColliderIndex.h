#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Pose.h"

class btCollisionShape;

namespace gobble {

class Shape;

/// Answers casts and overlap tests from a snapshot of the colliders' transforms. It never touches the simulated
/// world, so asking cannot change a run. Private to the physics.
class ColliderIndex {
public:
    explicit ColliderIndex(const std::vector<Ref<Collider>>& colliders);
    ~ColliderIndex();

    void MarkStale() { _isStale = true; }

    /// A radius of 0 casts a ray.
    std::optional<RayHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers);
    /// Each collider once, in the order of the list.
    std::vector<Ref<Collider>> Overlap(btCollisionShape& shape, const Pose& pose, LayerMask layers, Triggers triggers);

private:
    struct Probe;

    struct Entry {
        Vec3 min;
        Vec3 max;
        Ref<Collider> collider;
        std::shared_ptr<Shape> shape;
        btTransform pose;

        bool Matches(Vec3 low, Vec3 high, LayerMask layers, Triggers triggers) const;
    };

    void Refresh();

    const std::vector<Ref<Collider>>& _colliders;
    std::vector<Entry> _entries;
    std::unique_ptr<Probe> _probe;
    bool _isStale = true;
};

}  // namespace gobble
