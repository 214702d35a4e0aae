#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace gobble {

/// A Bullet shape with the data that it points into. Never changed once made. Private to the physics.
class Shape {
public:
    static std::shared_ptr<Shape> Sphere(float radius);
    static std::shared_ptr<Shape> Box(Vec3 size);
    static std::shared_ptr<Shape> Capsule(float radius, float height, int axis);
    /// These two need at least one triangle.
    static std::shared_ptr<Shape> Hull(const std::vector<Vec3>& points);
    static std::shared_ptr<Shape> Surface(std::vector<Vec3> vertices, std::vector<int> triangles);

    explicit Shape(std::unique_ptr<btCollisionShape> bullet);
    ~Shape();

    btCollisionShape& Bullet() const { return *_bullet; }

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _triangles;
    std::unique_ptr<btTriangleIndexVertexArray> _mesh;
    std::unique_ptr<btCollisionShape> _bullet;
};

}  // namespace gobble
