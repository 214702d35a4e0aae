/*
 * Carries poses and pushes between a transform and its Bullet body. A step is BeginStep,
 * BeginSubstep for its substeps, then EndStep; Show afterwards blends the poses before and after
 * it into the transform. ReadTransform compares against what was last shown, to tell a move by
 * game code from the blend.
 */
#include "engine/physics/BodyState.h"

#include "engine/physics/Physics.h"

namespace gobble {
namespace {

// Changing the parent keeps the world pose only up to rounding, and must not count as a move.
constexpr float kSamePosition = 1e-4f;
constexpr float kSameRotation = 1e-5f;

bool IsSameRotation(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation: for w = 1 and w = -1 the difference has
    // length 2, but the sum 0.
    return std::min(glm::length(a - b), glm::length(a + b)) <= kSameRotation;
}

/// Bullet's damping is the share of the velocity that is lost in a second.
float DampingOf(float drag) {
    // A drag of 1 leaves exp(-1), about 0.37, of the velocity after a second, so the damping is
    // 0.63; no drag gives 0.
    return 1 - std::exp(-drag);
}

}  // namespace

BodyState::BodyState(RigidBody& body) : _body(body) {
    solid.body = body;
}

void BodyState::ApplySettings() {
    const auto factor = [this](Freedom freedom) { return std::ranges::count(_body.Frozen(), freedom) ? 0.0f : 1.0f; };
    btRigidBody& rigid = solid.rigid;
    rigid.setLinearFactor({factor(Freedom::PositionX), factor(Freedom::PositionY), factor(Freedom::PositionZ)});
    rigid.setAngularFactor({factor(Freedom::RotationX), factor(Freedom::RotationY), factor(Freedom::RotationZ)});
    // Bullet's factors act on new pushes only, so speed already present on a frozen axis must be
    // removed here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    rigid.setDamping(DampingOf(_body.Drag()), DampingOf(_body.AngularDrag()));
    rigid.setGravity({0, _body.UsesGravity() ? -Physics::kGravity : 0, 0});
}

void BodyState::Reset() {
    // With all three poses equal, Show has nothing to blend and the jump does not count as a move.
    _previous = _current = _shown = Pose::Of(_body.GetTransform());
    _shownVersion = _body.GetTransform().Version();
    solid.Place(_current);
    solid.rigid.setLinearVelocity({0, 0, 0});
    solid.rigid.setAngularVelocity({0, 0, 0});
    pushes = {};
    isStale = true;
}

void BodyState::Enter(btDynamicsWorld& world, std::vector<Solid::Piece> pieces) {
    solid.Enter(world, std::move(pieces), IsDynamic() ? _body.Mass() : 0);
    // Has to follow the entry, which hands over the mass: Bullet's setGravity works out its force
    // from the mass at that moment.
    ApplySettings();
    isStale = false;
}

void BodyState::ReadTransform() {
    if (IsTransformUntouched()) return;
    const Pose pose = Pose::Of(_body.GetTransform());
    const bool isMoved = glm::distance(pose.position, _shown.position) > kSamePosition;
    const bool isTurned = !IsSameRotation(pose.rotation, _shown.rotation);
    // Only the part that changed is taken over. If x is shown at 0.5 on its way from 0 to 1 and
    // code merely turns the object, x must stay 1 in the simulation. Writing both poses prevents a
    // glide from the old place.
    if (isMoved) _previous.position = _current.position = pose.position;
    if (isTurned) _previous.rotation = _current.rotation = pose.rotation;
    if (isMoved || isTurned) solid.Place(_current);
    _shown = pose;
    _shownVersion = _body.GetTransform().Version();
}

void BodyState::Show(float stepFraction) {
    const Pose pose = stepFraction >= 1 ? _current : Blend(_previous, _current, stepFraction);
    Transform& transform = _body.GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back from the transform, because setting a world pose under a parent may round it.
    _shown = Pose::Of(transform);
    _shownVersion = transform.Version();
}

void BodyState::BeginStep() {
    _previous = _current;
    // An impulse changes the velocity at once, so it is given once a step, unlike the forces,
    // which are repeated for each substep.
    if (pushes.angularImpulse != Vec3()) solid.rigid.applyTorqueImpulse(ToBullet(pushes.angularImpulse));
}

void BodyState::BeginSubstep() {
    btRigidBody& rigid = solid.rigid;
    const btVector3& velocity = rigid.getLinearVelocity();
    if (velocity.length2() > Physics::kMaxSpeed * Physics::kMaxSpeed) {
        rigid.setLinearVelocity(velocity * (Physics::kMaxSpeed / velocity.length()));
    }
    // Bullet forgets its forces after every substep.
    rigid.applyCentralForce(ToBullet(pushes.force));
    rigid.applyTorque(ToBullet(pushes.torque));
}

void BodyState::EndStep() {
    _current = FromBullet(solid.rigid.getWorldTransform());
    pushes = {};
}

}  // namespace gobble
