/*
 * Builds the Bullet shapes that colliders are made of and hands them out as shared pointers, so
 * that a solid can keep a shape alive while Bullet uses it. Spheres, boxes and capsules are held
 * to a smallest extent. A surface also owns the arrays that its Bullet shape reads.
 */
#include "engine/physics/Shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Pose.h"

namespace gobble {
namespace {

constexpr float kSmallestExtent = 0.001f;  // things are often scaled to nothing on their way in or out
constexpr float kHullMargin = 0.01f;       // Bullet pads a hull outward by this

}  // namespace

Shape::Shape(std::unique_ptr<btCollisionShape> bullet) : _bullet(std::move(bullet)) {}

// Defined here because the header only declares the Bullet types, and deleting them needs their
// full definitions.
Shape::~Shape() = default;

std::shared_ptr<Shape> Shape::Sphere(float radius) {
    return std::make_shared<Shape>(std::make_unique<btSphereShape>(std::max(radius, kSmallestExtent)));
}

std::shared_ptr<Shape> Shape::Box(Vec3 size) {
    // Bullet takes half extents: a size of (2, 4, 0) becomes (1, 2, 0.001).
    return std::make_shared<Shape>(std::make_unique<btBoxShape>(ToBullet(glm::max(size / 2.0f, kSmallestExtent))));
}

std::shared_ptr<Shape> Shape::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kSmallestExtent);
    // Bullet wants the length between the centres of the caps. Height 2 and radius 0.5 leave a
    // shaft of 1; a height below the diameter leaves 0, which is a sphere.
    const float shaft = std::max(height - 2 * radius, 0.0f);
    if (axis == 0) return std::make_shared<Shape>(std::make_unique<btCapsuleShapeX>(radius, shaft));
    if (axis == 1) return std::make_shared<Shape>(std::make_unique<btCapsuleShape>(radius, shaft));
    return std::make_shared<Shape>(std::make_unique<btCapsuleShapeZ>(radius, shaft));
}

std::shared_ptr<Shape> Shape::Hull(const std::vector<Vec3>& points) {
    // Bullet copies the points, so the caller's vector need not outlive this call.
    auto hull = std::make_unique<btConvexHullShape>(&points.front().x, static_cast<int>(points.size()), sizeof(Vec3));
    hull->setMargin(kHullMargin);
    // The constructor has already cached bounds with Bullet's default margin, so they must be
    // worked out again.
    hull->recalcLocalAabb();
    return std::make_shared<Shape>(std::move(hull));
}

std::shared_ptr<Shape> Shape::Surface(std::vector<Vec3> vertices, std::vector<int> triangles) {
    auto shape = std::make_shared<Shape>(nullptr);
    // Bullet keeps pointers into both arrays, so they must reach their final place before the mesh
    // is made, and must not change after.
    shape->_vertices = std::move(vertices);
    shape->_triangles = std::move(triangles);
    shape->_mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape->_triangles.size() / 3), shape->_triangles.data(), 3 * sizeof(int),
        static_cast<int>(shape->_vertices.size()), &shape->_vertices.front().x, sizeof(Vec3));
    // Builds the search tree from the mesh at once. Being declared last, _bullet is destroyed
    // before the mesh and arrays it points to.
    shape->_bullet = std::make_unique<btBvhTriangleMeshShape>(shape->_mesh.get(), true);
    return shape;
}

}  // namespace gobble
