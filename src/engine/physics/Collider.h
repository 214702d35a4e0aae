#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace gobble {

class ColliderState;
class RigidBody;
class Shape;

/// How a surface grips and bounces. Two surfaces meet with the geometric mean of their frictions and the greater of
/// their bouncinesses.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;

    RECORD_FIELDS(PhysicsMaterial, friction, bounciness)
};

/// A shape that bodies bump into or, as a trigger, pass through. It follows its transform, scale included.
class Collider : public Component {
public:
    /// An entry may be null.
    using Shapes = std::vector<std::shared_ptr<Shape>>;

    ~Collider() override;

    /// The nearest enabled body on this object or above it; empty for a part of the scenery.
    Ref<RigidBody> Body() const;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// None stands for the default material. A dynamic body has that of its first collider all over.
    const Asset<PhysicsMaterial>& SurfaceMaterial() const { return _material; }
    void SetSurfaceMaterial(Asset<PhysicsMaterial> material);

    /// For the physics' own use.
    ColliderState& State() const { return *_state; }

protected:
    Collider();

    /// Has BuildShapes called before the collider is next needed.
    void Reshape();

private:
    friend class ColliderState;

    virtual Shapes BuildShapes(Vec3 scale, bool mustBeConvex) = 0;

    void OnEnable() final;
    void OnDisable() final;

    bool _isTrigger = false;
    Vec3 _center;
    Asset<PhysicsMaterial> _material;
    std::unique_ptr<ColliderState> _state;

    SCENE_FIELDS(Collider, _isTrigger, _center, _material)
};

/// A ball. It stays round, and takes the largest of the three scales.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shapes BuildShapes(Vec3 scale, bool mustBeConvex) override;

    float _radius = 0.5f;

    SCENE_FIELDS(SphereCollider, _radius)
};

/// A box that turns and stretches with its object.
class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    Shapes BuildShapes(Vec3 scale, bool mustBeConvex) override;

    Vec3 _size{1};

    SCENE_FIELDS(BoxCollider, _size)
};

/// A rod with round ends. Its height includes the ends.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };
    NESTED_ENUM_NAMES(Axis, X, Y, Z)

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetSize(float radius, float height);

private:
    Shapes BuildShapes(Vec3 scale, bool mustBeConvex) override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _axis = Axis::Y;

    SCENE_FIELDS(CapsuleCollider, _radius, _height, _axis)
};

}  // namespace gobble
