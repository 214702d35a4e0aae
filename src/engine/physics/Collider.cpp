/*
 * Keeps a collider's form and its place in the simulation up to date. Setters that change the form
 * end in Reshape, which marks both the collider's own state and the simulation's index as
 * outdated. The subclasses turn their sizes and a scale into shapes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Simulation.h"

namespace gobble {

Collider::Collider() : _state(std::make_unique<ColliderState>(*this)) {}

// Defined here because the unique_ptr needs the complete ColliderState to delete it.
Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const {
    // The nearest enabled body wins, starting with the collider's own object. A disabled one is
    // passed over in favor of one further up, and null means there is none.
    for (const Transform* link = &GetTransform(); link; link = link->Parent().Get()) {
        const Ref<RigidBody> body = link->GetComponent<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider::SetCenter(Vec3 center) {
    if (std::exchange(_center, center) != center) Reshape();
}

void Collider::SetSurfaceMaterial(Asset<PhysicsMaterial> material) {
    _material = std::move(material);
    _state->DropFixtures();
    Reshape();
}

void Collider::Reshape() {
    _state->MarkReshaped();
    Simulation::Get().Index().MarkStale();
}

void Collider::OnEnable() {
    _state->Enable();
    Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    _state->Disable();
    Simulation::Get().Remove(*this);
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Reshape();
}

Collider::Shapes SphereCollider::BuildShapes(Vec3 scale, bool /*mustBeConvex*/) {
    const Vec3 size = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    return {Shape::Sphere(_radius * std::max({size.x, size.y, size.z}))};
}

void BoxCollider::SetSize(Vec3 size) {
    if (std::exchange(_size, size) != size) Reshape();
}

Collider::Shapes BoxCollider::BuildShapes(Vec3 scale, bool /*mustBeConvex*/) {
    return {Shape::Box(glm::abs(_size * scale))};
}

void CapsuleCollider::SetSize(float radius, float height) {
    _radius = radius;
    _height = height;
    Reshape();
}

Collider::Shapes CapsuleCollider::BuildShapes(Vec3 scale, bool /*mustBeConvex*/) {
    const Vec3 size = glm::abs(scale);
    const int axis = static_cast<int>(_axis);
    // The other two axes share one radius, so the larger counts. For axis 1 at scale (2, 3, 1),
    // radius 0.5 and height 2 become 1 and 6.
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    return {Shape::Capsule(_radius * across, _height * size[axis], axis)};
}

}  // namespace gobble
