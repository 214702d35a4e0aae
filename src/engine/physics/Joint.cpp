/*
 * Joints report each change to the simulation's joint set, which decides when they take effect.
 * Springs are worked out here as plain forces, from the poses and velocities that Bullet holds at
 * that moment rather than from the scene's transforms.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Error.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/Simulation.h"

namespace gobble {
namespace {

/// Where a spring is fastened, and how that point moves.
struct SpringEnd {
    RigidBody* body = nullptr;
    Vec3 arm;
    Vec3 position;
    Vec3 velocity;

    SpringEnd(RigidBody* holder, Vec3 anchor) : body(holder), position(anchor) {
        if (!body) return;
        const btRigidBody& rigid = body->State().solid.rigid;
        // The anchor is turned with the body but not moved, as Bullet takes both the velocity
        // point and the force's arm relative to the centre.
        const btVector3 lever = rigid.getWorldTransform().getBasis() * ToBullet(anchor);
        arm = FromBullet(lever);
        position = FromBullet(rigid.getWorldTransform().getOrigin() + lever);
        velocity = FromBullet(rigid.getVelocityInLocalPoint(lever));
    }

    void Pull(Vec3 force) const {
        // A body that is not dynamic still moves its end of the spring, but takes no force.
        if (body && body->State().IsDynamic()) body->State().solid.rigid.applyForce(ToBullet(force), ToBullet(arm));
    }
};

}  // namespace

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    _connectedBody = body;
    Simulation::Get().Joints().NoteChanged(*this);
}

bool Joint::IsHolding() const {
    const auto isLive = [](const Ref<RigidBody>& body) { return body && body->State().isLive; };
    return isLive(_body) && (IsTiedToWorld() || isLive(_connectedBody));
}

void Joint::SetCollideConnected(bool collides) {
    _collideConnected = collides;
    // This also drops an existing weld, so a fixed joint takes up the stance its bodies have at
    // the next update.
    Simulation::Get().Joints().NoteChanged(*this);
}

void Joint::OnValidate() const {
    if (!GetComponent<RigidBody>()) throw ArgumentError("a joint needs a RigidBody on its object");
}

void Joint::OnEnable() {
    // Must be set before Add, because the joint set finds the body through the joint.
    _body = GetComponent<RigidBody>();
    Simulation::Get().Joints().Add(*this);
}

void Joint::OnDisable() {
    Simulation::Get().Joints().Remove(*this);
}

void SpringJoint::ApplyForces() const {
    const SpringEnd own(Body().Get(), anchor);
    const SpringEnd other(ConnectedBody().Get(), connectedAnchor);
    const float length = glm::distance(own.position, other.position);
    if (length == 0 || (pullsOnly && length <= restLength)) return;

    const Vec3 direction = (other.position - own.position) / length;
    // With the default spring and damper, a stretch of 2 and ends parting at 2 give 10 * 2 + 0.2 *
    // 2 = 20.4.
    float tension = spring * (length - restLength) + damper * glm::dot(other.velocity - own.velocity, direction);
    // Ends that close in fast can turn the sum negative: a stretch of 0.1 closing at 10 gives 1 -
    // 2 = -1, which would push.
    if (pullsOnly) tension = std::max(tension, 0.0f);
    own.Pull(direction * tension);
    other.Pull(direction * -tension);
}

}  // namespace gobble
