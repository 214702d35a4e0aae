#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Solid.h"

namespace gobble {

/// What the simulation keeps for a rigid body, and the traffic between its solid and its transform.
/// Private to the physics.
class BodyState {
public:
    /// What has been asked of the body since the last step.
    struct Pushes {
        Vec3 force;
        Vec3 torque;
        Vec3 angularImpulse;  // kept until the step, when the inertia is known
    };

    Solid solid;
    Pushes pushes;
    std::vector<Ref<RigidBody>> joined;  // those that it does not bump into
    bool isLive = false;
    bool isStale = true;  // the solid must enter the world anew

    explicit BodyState(RigidBody& body);

    bool IsDynamic() const { return isLive && !_body.IsKinematic(); }

    /// Hands drag, gravity and the frozen freedoms to Bullet.
    void ApplySettings();
    /// Puts the solid where the transform is, at rest.
    void Reset();
    void Enter(btDynamicsWorld& world, std::vector<Solid::Piece> pieces);

    /// Takes over what game code has done to the transform since Show.
    void ReadTransform();
    /// Moves the transform to a pose between the last two steps'.
    void Show(float stepFraction);
    bool IsTransformUntouched() const { return _body.GetTransform().Version() == _shownVersion; }

    void BeginStep();
    void BeginSubstep();
    void EndStep();

private:
    RigidBody& _body;
    Pose _previous;
    Pose _current;
    Pose _shown;
    uint32_t _shownVersion = 0;
};

}  // namespace gobble
