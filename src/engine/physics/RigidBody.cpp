/*
 * Keeps a body's settings and passes them to its BodyState, which holds the Bullet object. A new
 * mass waits for the next step, while drag, gravity and frozen axes are applied at once. Forces
 * given between steps are gathered in the state's pushes, and those given within a substep go
 * straight to Bullet. Poses come from Bullet for a dynamic body and from the transform for any
 * other.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Error.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/Simulation.h"

namespace gobble {
namespace {

void CheckMass(float mass) {
    // Negated so that NaN, which fails every comparison, is refused as well.
    if (!(mass > 0)) throw ArgumentError("a body's mass must be greater than 0");
}

}  // namespace

RigidBody::RigidBody() : _state(std::make_unique<BodyState>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
    CheckMass(mass);
    // A stale body enters the world anew at the next step. The |= keeps an earlier mark when the
    // mass is set to the value it already has.
    _state->isStale |= std::exchange(_mass, mass) != mass;
}

void RigidBody::SetDrag(float drag) {
    _drag = drag;
    _state->ApplySettings();
}

void RigidBody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    _state->ApplySettings();
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    _state->ApplySettings();
}

void RigidBody::SetFrozen(std::vector<Freedom> frozen) {
    _frozen = std::move(frozen);
    _state->ApplySettings();
}

void RigidBody::SetKinematic(bool isKinematic) {
    // The flag is stored even while the body is not live; OnEnable then does the reset.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic || !_state->isLive) return;
    _state->Reset();
    Simulation::Get().NoteBodiesChanged();
}

Vec3 RigidBody::Position() const {
    if (!_state->IsDynamic()) return GetTransform().Position();
    _state->ReadTransform();
    return FromBullet(_state->solid.rigid.getWorldTransform().getOrigin());
}

Quat RigidBody::Rotation() const {
    if (!_state->IsDynamic()) return GetTransform().Rotation();
    _state->ReadTransform();
    return FromBullet(_state->solid.rigid.getWorldTransform()).rotation;
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(_state->solid.rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    btRigidBody& rigid = _state->solid.rigid;
    // The factor drops motion along frozen axes: with (1, 1, 0), a velocity of (3, 4, 5) becomes
    // (3, 4, 0).
    if (_state->IsDynamic()) rigid.setLinearVelocity(ToBullet(velocity) * rigid.getLinearFactor());
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(_state->solid.rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    btRigidBody& rigid = _state->solid.rigid;
    if (_state->IsDynamic()) rigid.setAngularVelocity(ToBullet(velocity) * rigid.getAngularFactor());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!_state->IsDynamic()) return;
    if (mode == ForceMode::Impulse) {
        // An impulse changes the velocity at once by impulse / mass: 6 on a mass of 2 adds 3.
        SetVelocity(Velocity() + force / _mass);
    } else if (Simulation::IsInSubstep()) {
        _state->solid.rigid.applyCentralForce(ToBullet(force));
    } else {
        // Bullet clears its forces after each substep, so a force handed over here would not last
        // the whole step.
        _state->pushes.force += force;
    }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // The position is the centre of mass. An arm of (1, 0, 0) and a force of (0, 2, 0) give a
    // torque of (0, 0, 2).
    AddTorque(glm::cross(worldPoint - Position(), force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!_state->IsDynamic()) return;
    // Unlike a linear impulse, an angular one also waits for the step, because the inertia it
    // needs is set only when the solid enters the world.
    if (!Simulation::IsInSubstep()) {
        (mode == ForceMode::Impulse ? _state->pushes.angularImpulse : _state->pushes.torque) += torque;
    } else if (mode == ForceMode::Impulse) {
        _state->solid.rigid.applyTorqueImpulse(ToBullet(torque));
    } else {
        _state->solid.rigid.applyTorque(ToBullet(torque));
    }
}

void RigidBody::OnValidate() const {
    CheckMass(_mass);
}

void RigidBody::OnEnable() {
    _state->isLive = true;
    _state->Reset();
    _state->ApplySettings();
    Simulation::Get().Add(*this);
}

void RigidBody::OnDisable() {
    _state->isLive = false;
    Simulation::Get().Remove(*this);
}

}  // namespace gobble
