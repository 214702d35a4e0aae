#pragma once

#include "engine/scene/Component.h"

namespace gobble {

class RigidBody;

/// Ties the body of its object to another body or, with none, to the world. It lets go while either body is disabled
/// or gone.
class Joint : public Component {
public:
    /// The body of the joint's own object, from the moment the joint is enabled.
    const Ref<RigidBody>& Body() const { return _body; }
    const Ref<RigidBody>& ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);
    bool IsTiedToWorld() const { return _connectedBody == Ref<RigidBody>(); }
    bool IsHolding() const;

    /// Whether the two bodies bump into each other.
    bool CollidesConnected() const { return _collideConnected; }
    void SetCollideConnected(bool collides);

private:
    void OnValidate() const override;
    void OnEnable() final;
    void OnDisable() final;

    Ref<RigidBody> _connectedBody;
    bool _collideConnected = false;
    Ref<RigidBody> _body;

    SCENE_FIELDS(Joint, _connectedBody, _collideConnected)
};

/// Holds two bodies as they stand to each other at the next physics step.
class FixedJoint final : public Joint {
    SCENE_FIELDS(FixedJoint)
};

/// A damped spring between a point of each body.
class SpringJoint final : public Joint {
public:
    float spring = 10.0f;  // force for each unit of stretch
    float damper = 0.2f;   // force for each unit of speed along the spring
    float restLength = 0.0f;
    bool pullsOnly = false;  // like a rope
    Vec3 anchor;             // from the body's centre, turning with it but not scaled
    Vec3 connectedAnchor;    // the same on the connected body; with none, a point of the world

    /// Called by the physics in every substep.
    void ApplyForces() const;

    SCENE_FIELDS(SpringJoint, spring, damper, restLength, pullsOnly, anchor, connectedAnchor)
};

}  // namespace gobble
