/*
 * Builds collision shapes from triangle chunks, each of which can be replaced without rebuilding
 * the others. The chunks keep their vertices unscaled, and BuildShapes applies the scale to a
 * copy. An outline is turned into a single chunk when the collider is created, unless chunks were
 * set already.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Error.h"
#include "engine/physics/Shape.h"

namespace gobble {

void MeshCollider::SetConvex(bool isConvex) {
    if (std::exchange(_convex, isConvex) != isConvex) Reshape();
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    // SetChunk checks its input before it changes anything, so bad triangles leave the old chunks
    // in place. The resize then drops all but the first.
    SetChunk(0, std::move(vertices), std::move(triangles));
    _chunks.resize(1);
}

void MeshCollider::SetChunk(int index, std::vector<Vec3> vertices, std::vector<int> triangles) {
    const auto isVertex = [&](int corner) { return corner >= 0 && corner < std::ssize(vertices); };
    if (index < 0) throw ArgumentError("A chunk's index cannot be negative");
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw ArgumentError("Each triangle needs the indices of three vertices");
    }
    // Gaps are filled with empty chunks: index 4 with two chunks present makes five, of which 2
    // and 3 are empty.
    if (index >= std::ssize(_chunks)) _chunks.resize(index + 1);
    // The new chunk has no shape yet, which is what makes BuildShapes build this one and reuse the
    // rest.
    _chunks[index] = {std::move(vertices), std::move(triangles)};
    Reshape();
}

void MeshCollider::OnValidate() const {
    if (_outline.size() == 1) throw ArgumentError("an outline needs at least two points");
}

void MeshCollider::OnCreate() {
    if (_outline.empty() || !_chunks.empty()) return;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (const Vec2& point : _outline) {
        const int front = static_cast<int>(vertices.size());
        // Each point adds a front and a back vertex, and the last joins up with the first: with
        // three points the fronts are 0, 2 and 4, and after 4 comes 6 % 6 = 0.
        const int next = (front + 2) % static_cast<int>(2 * _outline.size());
        vertices.insert(vertices.end(), {Vec3(point, -_depth / 2), Vec3(point, _depth / 2)});
        triangles.insert(triangles.end(), {front, next, front + 1, next, next + 1, front + 1});
    }
    SetMesh(std::move(vertices), std::move(triangles));
}

Collider::Shapes MeshCollider::BuildShapes(Vec3 scale, bool mustBeConvex) {
    const bool isConvex = _convex || mustBeConvex;
    // Must be worked out before the two fields below are overwritten.
    const bool canReuse = _builtScale == scale && _isBuiltConvex == isConvex;
    _builtScale = scale;
    _isBuiltConvex = isConvex;

    Shapes shapes;
    for (Chunk& chunk : _chunks) {
        // Bullet crashes on a mesh without triangles, so an empty chunk has no shape.
        if (!chunk.triangles.empty() && !(chunk.shape && canReuse)) {
            std::vector<Vec3> vertices = chunk.vertices;
            for (Vec3& vertex : vertices) vertex *= scale;
            chunk.shape = isConvex ? Shape::Hull(vertices) : Shape::Surface(std::move(vertices), chunk.triangles);
        }
        // Null for an empty chunk, so that a shape's place in the list stays that of its chunk.
        shapes.push_back(chunk.shape);
    }
    return shapes;
}

}  // namespace gobble
