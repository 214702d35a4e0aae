/*
 * Casts and overlap tests run here against a list of entries, one for each non-null shape of each
 * collider, with its world box and pose. The first query after MarkStale rebuilds that list, and
 * later ones share it. A query first drops entries by box, layer and trigger setting, then has
 * Bullet compare the remaining shapes one at a time. The entries share ownership of their shapes,
 * so a shape stays alive here even after its collider has built another.
 */
#include "engine/physics/ColliderIndex.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderState.h"
#include "engine/physics/Shape.h"

namespace gobble {
namespace {

struct OverlapResult final : btCollisionWorld::ContactResultCallback {
    bool isOverlapping = false;

    // Bullet also reports points where the shapes are merely close, with a distance above 0. A
    // pair with points at 0.01 and -0.002 overlaps because of the second, and one with 0.01 alone
    // does not.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        isOverlapping |= point.getDistance() <= 0;
        return 0;
    }
};

btTransform At(Vec3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

}  // namespace

/// An empty world and two loose objects, which is what Bullet needs to compare two shapes.
struct ColliderIndex::Probe {
    // The order matters: the dispatcher and the world keep pointers to members declared above
    // them, and destruction runs from the bottom up.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCollisionObject asking;
    btCollisionObject asked;
};

// Keeps a reference to the caller's list, which must therefore outlive the index.
ColliderIndex::ColliderIndex(const std::vector<Ref<Collider>>& colliders)
    : _colliders(colliders), _probe(std::make_unique<Probe>()) {}

ColliderIndex::~ColliderIndex() = default;

bool ColliderIndex::Entry::Matches(Vec3 low, Vec3 high, LayerMask layers, Triggers triggers) const {
    // Boxes that only touch still match: a low.x of 2 against a max.x of 2 goes on to the exact
    // test.
    if (low.x > max.x || high.x < min.x || low.y > max.y || high.y < min.y || low.z > max.z || high.z < min.z) {
        return false;
    }
    return layers.Contains(collider->GetObject().Layer()) && (triggers == Triggers::Include || !collider->IsTrigger());
}

std::optional<RayHit> ColliderIndex::Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
    const Vec3 end = ray.PointAt(maxDistance);
    // Written with a negation so that a NaN distance is turned away too. A ray without a direction
    // ends where it starts and hits nothing.
    if (!(maxDistance > 0) || end == ray.origin) return std::nullopt;
    Refresh();

    const Vec3 low = glm::min(ray.origin, end) - radius;
    const Vec3 high = glm::max(ray.origin, end) + radius;
    const btTransform from = At(ray.origin);
    const btTransform to = At(end);
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestRayResultCallback thin(from.getOrigin(), to.getOrigin());
    btCollisionWorld::ClosestConvexResultCallback thick(from.getOrigin(), to.getOrigin());
    // A reference, so it follows the callback's fraction, which begins at 1 and shrinks with each
    // nearer hit.
    const btScalar& nearest = radius > 0 ? thick.m_closestHitFraction : thin.m_closestHitFraction;

    RayHit hit;
    btCollisionObject& object = _probe->asked;
    for (const Entry& entry : _entries) {
        if (!entry.Matches(low, high, layers, triggers)) continue;
        const float before = nearest;
        const btCollisionShape* shape = &entry.shape->Bullet();
        if (radius > 0) {
            btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, shape, entry.pose, thick, 0);
        } else {
            btCollisionWorld::rayTestSingle(from, to, &object, shape, entry.pose, thin);
        }
        // Both callbacks live through the whole loop, so a drop in the fraction means that this
        // entry is the nearest so far. On a tie the earlier entry stays.
        if (nearest < before) hit.collider = entry.collider;
    }
    if (!hit.collider) return std::nullopt;

    hit.body = hit.collider->State().Body();
    hit.point = FromBullet(radius > 0 ? thick.m_hitPointWorld : thin.m_hitPointWorld);
    hit.normal = Normalized(FromBullet(radius > 0 ? thick.m_hitNormalWorld : thin.m_hitNormalWorld));
    // The fraction is a share of the whole cast: 0.25 of a maxDistance of 20 gives 5.
    hit.distance = nearest * maxDistance;
    return hit;
}

std::vector<Ref<Collider>> ColliderIndex::Overlap(btCollisionShape& shape, const Pose& pose, LayerMask layers,
                                                  Triggers triggers) {
    Refresh();
    _probe->asking.setCollisionShape(&shape);
    _probe->asking.setWorldTransform(ToBullet(pose));
    btVector3 low;
    btVector3 high;
    shape.getAabb(_probe->asking.getWorldTransform(), low, high);

    std::vector<Ref<Collider>> found;
    for (const Entry& entry : _entries) {
        if (!entry.Matches(FromBullet(low), FromBullet(high), layers, triggers)) continue;
        // Refresh puts the shapes of one collider next to each other, so looking at the last find
        // is enough to list it once.
        if (!found.empty() && found.back() == entry.collider) continue;
        _probe->asked.setCollisionShape(&entry.shape->Bullet());
        _probe->asked.setWorldTransform(entry.pose);
        OverlapResult result;
        _probe->world.contactPairTest(&_probe->asking, &_probe->asked, result);
        if (result.isOverlapping) found.push_back(entry.collider);
    }
    return found;
}

void ColliderIndex::Refresh() {
    if (!std::exchange(_isStale, false)) return;
    _entries.clear();
    for (const Ref<Collider>& collider : _colliders) {
        ColliderState& state = collider->State();
        state.Refresh();
        const btTransform pose = ToBullet(state.WorldPose());
        for (const auto& shape : state.Shapes()) {
            if (!shape) continue;
            btVector3 min;
            btVector3 max;
            shape->Bullet().getAabb(pose, min, max);
            _entries.push_back({FromBullet(min), FromBullet(max), collider, shape, pose});
        }
    }
}

}  // namespace gobble
