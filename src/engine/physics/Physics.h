#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"

namespace gobble {

class Collider;
class RigidBody;

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };

/// Where a cast first touched a collider.
struct RayHit {
    Ref<Collider> collider;
    Ref<RigidBody> body;  // the collider's, if it has one
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // that the ray's tip, or the sphere's centre, had travelled
};

/// The simulated world as a whole: its constants, and questions about what is where.
class Physics {
public:
    static constexpr float kGravity = 9.81f;  // downward
    static constexpr int kSubsteps = 4;
    static constexpr float kSubstep = Time::kPhysicsStep / kSubsteps;
    /// No body is faster, so that a sphere of radius 0.15 or more cannot pass through a wall within a substep.
    static constexpr float kMaxSpeed = 30.0f;

    /// Raised before each substep, for forces that must follow the bodies closely; what is added then acts for that
    /// substep only. Handlers may read bodies and push them, and must change nothing else.
    static inline Event<> OnSubstep;

    /// The casts miss a convex collider that they start in. They are cheap enough for hundreds a frame, but see
    /// a transform that game code has moved only from the next frame or physics step on.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::Everything(),
                                         Triggers triggers = Triggers::Include);
    static std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance,
                                            LayerMask layers = LayerMask::Everything(),
                                            Triggers triggers = Triggers::Include);

    /// The colliders that the sphere touches, in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                    LayerMask layers = LayerMask::Everything(),
                                                    Triggers triggers = Triggers::Include);

    /// The enabled bodies, in the order in which they were enabled.
    static std::vector<Ref<RigidBody>> Bodies();
    /// Differs between two runs if any body's position differs by as much as one bit.
    static uint64_t PositionHash();
};

}  // namespace gobble
