#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {

class BodyState;

/// A force acts throughout the next physics step; an impulse is a single kick.
enum class ForceMode { Force, Impulse };

/// The ways in which a body can move, along and about the world's axes.
enum class Freedom { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ };
ENUM_NAMES(Freedom, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ)

/// Lets the physics move its object. Its shape is the colliders on the object and below it, and its centre of mass is
/// the object's position. Bodies never sleep. Moving the transform of a dynamic body puts the body there; a kinematic
/// body follows its transform, pushes others aside and ignores forces and velocities.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Left alone, the speed falls by the factor e^-drag each second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    bool IsKinematic() const { return _isKinematic; }
    /// A change brings the body to rest.
    void SetKinematic(bool isKinematic);

    /// By default, what holds the body in the plane of the level. An empty list frees it.
    const std::vector<Freedom>& Frozen() const { return _frozen; }
    void SetFrozen(std::vector<Freedom> frozen);

    /// The simulated pose. Between physics steps the transform trails it, to look smooth.
    Vec3 Position() const;
    Quat Rotation() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// For the physics' own use.
    BodyState& State() const { return *_state; }

private:
    void OnValidate() const override;
    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    std::vector<Freedom> _frozen{Freedom::PositionZ, Freedom::RotationX, Freedom::RotationY};
    std::unique_ptr<BodyState> _state;

    SCENE_FIELDS(RigidBody, _mass, _drag, _angularDrag, _useGravity, _isKinematic, _frozen, SetKinematic)
};

}  // namespace gobble
