#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace gobble::game {

/// One sphere of a soft body's ring.
class SoftPoint : public Component {
public:
    /// The tag of every point's object, and the name of its layer.
    static constexpr const char* kTag = "SoftPoint";
    /// Points spin freely, or rings would stick on slopes; with less drag than this, rings creep.
    static constexpr float kSpinDrag = 2.3f;

    bool IsActive = false;
    Ref<RigidBody> Rigidbody;
    Ref<SphereCollider> Collider;
    Ref<SpringJoint> Joint;  // to the next point
    Ref<SoftPoint> ObjectIamConnectedTo;
    Ref<SoftPoint> ObjectConnectedToMe;

    virtual void Initialize(Vec3 position, Transform& parent, float colliderRadius,
                            Asset<PhysicsMaterial> physicMaterial, float mass);

    Vec3 position() const { return GetTransform().Position(); }

    /// Makes the point's spring, or re-targets the one it has.
    void CreateJointTo(SoftPoint& connectedObject, float spring, float damper);
    /// The spring keeps the next point one radius away.
    void SetColiderRadius(float radius);
    void SetActive(bool active);
    void SetKinematic(bool isKinematic) { Rigidbody->SetKinematic(isKinematic); }
    void SetSpringForce(float force) { Joint->spring = force; }
    void SetObjectConnectedToMe(SoftPoint& previous) { ObjectConnectedToMe = previous; }

    SCENE_FIELDS(SoftPoint)
};

}  // namespace gobble::game
