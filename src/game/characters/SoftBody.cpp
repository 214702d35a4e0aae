/*
 * Builds a closed ring of sphere bodies, each sprung to the next, and keeps it round. Initialize
 * places and links the points, then hooks KeepRound to the physics substeps, where positions and
 * velocities become forces; OnPhysicsStep refreshes Position and Rotation. Points and links made
 * later read _spring and _colliderRadius, so those must hold the current values. Initialize has to
 * run before points are added or measured.
 */
#include "game/characters/SoftBody.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterSoftPoint.h"

namespace gobble::game {
namespace {

constexpr int kFewestPoints = 3;
constexpr float kGrowthRate = 8.0f;      // the share of the missing radius that is gained in a second
constexpr float kGrownWithin = 0.0001f;  // without this the radius would creep for ever

}  // namespace

void SoftBody::Initialize(float colliderRadius, float spring) {
    isActive = true;
    _spring = spring;
    _colliderRadius = colliderRadius;

    const float sector = 2 * kPi / static_cast<float>(_pointsCount);
    // Neighbours on a circle of radius R are 2R sin(sector / 2) apart, so this R sets them one
    // collider radius apart, which is the springs' rest length. Twelve points of radius 0.2 give
    // 0.2 / (2 sin 15°), about 0.386.
    const float ringRadius = colliderRadius / (2 * std::sin(sector / 2));
    for (int i = 0; i < _pointsCount; ++i) {
        const float angle = sector * static_cast<float>(i);
        const Vec3 position = GetTransform().Position() + Vec3(std::cos(angle), std::sin(angle), 0) * ringRadius;
        SoftPoint& point = AddPoint(fmt::format("_SoftPoint_{}", i), position, _pointsMass);
        if (i == _kinematicPointIndex) point.SetKinematic(true);
        if (i == _fixPointIndex) FixPointToBody(point);
    }
    // The centre comes first because the angle of the first point is measured from it.
    CalculateCenter();
    LinkFrom(0);
    _initialAngle = AngleOfFirstPoint();
    CalculateRotation();
    CalculateUpDownLeftRightSoftPoint();
    Physics::OnSubstep.Subscribe(this, &SoftBody::KeepRound);
}

void SoftBody::Deactivate() {
    isActive = false;
    Physics::OnSubstep.Unsubscribe(this);
    for (const Ref<SoftPoint>& point : *_softPoints) point->SetActive(false);
}

void SoftBody::AddNewPoints(int newPointsCount) {
    if (newPointsCount <= 0) return;
    const int lastIndex = PointsCount() - 1;
    const RigidBody& last = *_softPoints->back()->Rigidbody;
    const RigidBody& first = *_softPoints->front()->Rigidbody;
    for (int i = 1; i <= newPointsCount; ++i) {
        // Two new points sit at 1/3 and 2/3 of the gap, and their velocities are blended in the
        // same shares, so they move along with their neighbours.
        const float along = static_cast<float>(i) / static_cast<float>(newPointsCount + 1);
        SoftPoint& point =
            AddPoint(fmt::format("_SoftPoint_new_{}", i), Lerp(last.Position(), first.Position(), along), last.Mass());
        point.Rigidbody->SetVelocity(Lerp(last.Velocity(), first.Velocity(), along));
        ApplyPhysicsEnable(point);
    }
    // Starting at the old last point re-targets its spring from the first point to the first new
    // one. Two points added to twelve give the links 11 to 12, 12 to 13 and 13 to 0.
    LinkFrom(lastIndex);
    _pointsCount = PointsCount();
}

void SoftBody::SetSpringForce(float force) {
    _spring = force;
    for (const Ref<SoftPoint>& point : *_softPoints) point->SetSpringForce(force);
}

void SoftBody::SetCollidersRadius(float radius) {
    StartRoutine(GrowSpheres(radius));
}

void SoftBody::SetPhysicsEnable(bool isEnabled) {
    _isPhysicsEnabled = isEnabled;
    for (const Ref<SoftPoint>& point : *_softPoints) ApplyPhysicsEnable(*point);
}

// The points are children of this object, so moving it carries them along by shift, which is then
// taken off again. With the object at x 0, the centre at 2 and a point at 3, the point goes to 5
// and back to 3.
void SoftBody::CenteringTransform() {
    const Vec3 shift = Position - GetTransform().Position();
    GetTransform().SetPosition(Position);
    for (const Ref<SoftPoint>& point : *_softPoints) point->GetTransform().SetPosition(point->position() - shift);
}

Vec3 SoftBody::GetScaleFactor() {
    CalculateUpDownLeftRightSoftPoint();
    const float height = glm::distance(_up->position(), _down->position());
    const float width = glm::distance(_left->position(), _right->position());
    const float mean = (height + width) / 2;
    // A ring 3 wide and 1 high has a mean of 2 and gives (1.5, 0.5, 1). When the points coincide
    // the mean is 0 and cannot be divided by.
    return mean > 0 ? Vec3(width / mean, height / mean, 1) : Vec3(0, 0, 1);
}

void SoftBody::CalculateCenter() {
    Vec3 sum;
    for (const Ref<SoftPoint>& point : *_softPoints) sum += point->position();
    Position = sum / static_cast<float>(PointsCount());
}

// Relies on an up-to-date Position. The result wraps, so a turn of 200 degrees reads as -160.
void SoftBody::CalculateRotation() {
    Rotation = DeltaAngle(_initialAngle * kRadToDeg, AngleOfFirstPoint() * kRadToDeg);
}

void SoftBody::CalculateUpDownLeftRightSoftPoint() {
    // The extremes kept from the last call are just starting candidates: they are compared by
    // their present positions, so it does no harm that the ring has moved since.
    for (const Ref<SoftPoint>& point : *_softPoints) {
        const Vec3 position = point->position();
        if (!_up || position.y > _up->position().y) _up = point;
        if (!_down || position.y < _down->position().y) _down = point;
        if (!_left || position.x < _left->position().x) _left = point;
        if (!_right || position.x > _right->position().x) _right = point;
    }
}

void SoftBody::FixPointToBody(SoftPoint& point) {
    point.GetObject().AddComponent<FixedJoint>()->SetConnectedBody(_fixToBody);
}

void SoftBody::OnValidate() const {
    // AddPoint takes every name other than SoftPoint for CharacterSoftPoint, so a misspelt one has
    // to be stopped here.
    if (_softPointClassName != NameOf<SoftPoint>() && _softPointClassName != NameOf<CharacterSoftPoint>()) {
        throw ArgumentError("softPointClassName must be SoftPoint or CharacterSoftPoint");
    }
    if (_pointsCount < kFewestPoints) throw ArgumentError("a ring needs at least three points");
}

void SoftBody::OnPhysicsStep() {
    if (!isActive) return;
    CalculateCenter();
    CalculateRotation();
}

SoftPoint& SoftBody::AddPoint(std::string name, Vec3 position, float mass) {
    SceneObject& object = *SceneObject::Create(std::move(name), GetTransform());
    const bool isPlain = _softPointClassName == NameOf<SoftPoint>();
    SoftPoint& point = isPlain ? *object.AddComponent<SoftPoint>() : *object.AddComponent<CharacterSoftPoint>();
    point.Initialize(position, GetTransform(), _colliderRadius, _physicMaterial, mass);
    _softPoints->emplace_back(point);
    return point;
}

void SoftBody::LinkFrom(int firstIndex) {
    const SoftPointList& points = *_softPoints;
    for (int i = firstIndex; i < PointsCount(); ++i) {
        points[i]->CreateJointTo(*points[(i + 1) % PointsCount()], _spring, _damper);
    }
}

void SoftBody::ApplyPhysicsEnable(SoftPoint& point) const {
    point.SetKinematic(!_isPhysicsEnabled);
    point.Collider->SetEnabled(_isPhysicsEnabled);
}

float SoftBody::AngleOfFirstPoint() const {
    const Vec3 arm = _softPoints->front()->position() - Position;
    return std::atan2(arm.y, arm.x);
}

Routine SoftBody::GrowSpheres(float radius) {
    while (_colliderRadius < radius) {
        // At 60 frames a second a step covers 8/60 of the gap, so growing from 0.2 to 0.3 starts
        // with about 0.213.
        _colliderRadius = Lerp(_colliderRadius, radius, kGrowthRate * Time::Delta());
        // This also ends the growth exactly on target after a frame of an eighth of a second or
        // longer, when the gap is already zero or negative.
        if (radius - _colliderRadius < kGrownWithin) _colliderRadius = radius;
        for (const Ref<SoftPoint>& point : *_softPoints) point->SetColiderRadius(_colliderRadius);
        co_await NextFrame();
    }
}

void SoftBody::KeepRound() {
    const SoftPointList& points = *_softPoints;
    // The size is matched on every substep because AddNewPoints may have lengthened the ring. The
    // whole ring is gathered before the forces are computed.
    _shape.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const RigidBody& body = *points[i]->Rigidbody;
        _shape.points[i] = {.position = body.Position(), .velocity = body.Velocity()};
    }
    _shape.ComputeForces(_colliderRadius);
    for (size_t i = 0; i < points.size(); ++i) points[i]->Rigidbody->AddForce(Vec3(_shape.points[i].force, 0));
}

}  // namespace gobble::game
