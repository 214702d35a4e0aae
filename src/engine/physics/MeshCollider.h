#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace gobble {

/// A hollow surface of triangles or, when convex, the solid hull of their corners. It is always convex as a trigger
/// and on a dynamic body. A surface that keeps changing can be given in chunks, which are replaced one by one.
class MeshCollider final : public Collider {
public:
    bool IsConvex() const { return _convex; }
    void SetConvex(bool isConvex);

    /// Replaces every chunk. Three vertex indices make a triangle; no triangles at all is fine.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    /// Replaces one chunk and leaves the others as they are built. Chunks are numbered from 0, in any order.
    void SetChunk(int index, std::vector<Vec3> vertices, std::vector<int> triangles);

private:
    struct Chunk {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        std::shared_ptr<Shape> shape;
    };

    void OnValidate() const override;
    void OnCreate() override;
    Shapes BuildShapes(Vec3 scale, bool mustBeConvex) override;

    bool _convex = false;
    std::vector<Vec2> _outline;  // for scene files: the mesh is the walls along this polygon
    float _depth = 1.0f;         // of those walls, half of it on either side of the object

    std::vector<Chunk> _chunks;
    Vec3 _builtScale;
    bool _isBuiltConvex = false;

    SCENE_FIELDS(MeshCollider, _convex, _outline, _depth)
};

}  // namespace gobble
