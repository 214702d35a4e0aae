/*
 * Sets up one sphere of a ring and the spring to its neighbour. Initialize makes the body and the
 * collider, which CreateJointTo needs at both ends of a link, so a ring's points are created
 * before they are joined.
 */
#include "game/characters/SoftPoint.h"

#include "engine/scene/Layers.h"

namespace gobble::game {

void SoftPoint::Initialize(Vec3 position, Transform& parent, float colliderRadius,
                           Asset<PhysicsMaterial> physicMaterial, float mass) {
    SceneObject& object = GetObject();
    GetTransform().SetParent(parent);
    GetTransform().SetPosition(position);
    object.tag = kTag;
    object.SetLayer(Layers::IndexOf(kTag));

    Rigidbody = object.AddComponent<RigidBody>();
    Rigidbody->SetMass(mass);
    Rigidbody->SetAngularDrag(kSpinDrag);
    Collider = object.AddComponent<SphereCollider>();
    Collider->SetSurfaceMaterial(std::move(physicMaterial));
    IsActive = true;
    // Comes after the collider is made, since SetColiderRadius does nothing without one.
    SetColiderRadius(colliderRadius);
}

void SoftPoint::CreateJointTo(SoftPoint& connectedObject, float spring, float damper) {
    ObjectIamConnectedTo = connectedObject;
    connectedObject.SetObjectConnectedToMe(*this);
    if (!Joint) Joint = GetObject().AddComponent<SpringJoint>();
    Joint->SetConnectedBody(connectedObject.Rigidbody);
    Joint->spring = spring;
    Joint->damper = damper;
    Joint->restLength = Collider->Radius();
}

void SoftPoint::SetColiderRadius(float radius) {
    if (!Collider) return;
    Collider->GetTransform().SetLocalScale(1);
    Collider->SetRadius(radius);
    // The rest length has to follow the radius, so that a ring with wider spheres grows as a
    // whole.
    if (Joint) Joint->restLength = radius;
}

void SoftPoint::SetActive(bool active) {
    GetObject().SetActive(active);
    IsActive = active;
}

}  // namespace gobble::game
