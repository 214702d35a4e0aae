#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scene/Component.h"

namespace gobble {
class Mesh;
class MeshFilter;
class ProceduralMesh;
}  // namespace gobble

namespace gobble::game {

/// Copies one component's fields onto another of the same class.
class ComponentExtensions {
public:
    /// A missing or mismatched pair, or a copy that fails, is a logged warning.
    static void CopyComponent(const Component* source, Component* destination);
};

/// Merges the meshes below its object into one mesh, with a collider, and switches the children off.
class CompositeMeshes final : public Component {
public:
    void CombineChildMeshes();
    const std::vector<Ref<MeshFilter>>& GetChildMesheFilters() const { return _meshFilters; }

private:
    bool _convex = false;
    std::vector<Ref<MeshFilter>> _meshFilters;

    SCENE_FIELDS(CompositeMeshes, _convex, CombineChildMeshes)
};

/// A mesh as plain arrays: x y z for each vertex and normal, u v for each vertex.
struct MeshData {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<float> normals;
    std::vector<float> uv;

    static MeshData From(const Mesh& mesh);
    Mesh ToMesh() const;

    RECORD_FIELDS(MeshData, vertices, triangles, normals, uv)
};

/// Replaces a generated mesh by a plain copy of it, so that the generator can go.
class GemformMeshConverter final : public Component {
public:
    void Convert();

private:
    Ref<ProceduralMesh> _pp;

    SCENE_FIELDS(GemformMeshConverter, _pp, Convert)
};

}  // namespace gobble::game
