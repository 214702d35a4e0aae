#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gobble {

namespace detail {
struct MeshBuffers;
}

/// Triangles built at run time. A triangle's front is the side from which its corners run clockwise.
/// Normals, texture coordinates and colours are optional; each is used only when there is one for every vertex.
class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<int>& Triangles() const { return _triangles; }

    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);

    /// Three vertex indices for each triangle.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    /// Gives each vertex the mean of its triangles' normals, weighted by their areas.
    void RecalculateNormals();

    /// Changes with every edit, and is the same for two meshes only when one is an unedited copy of the other.
    std::uint64_t Revision() const { return _revision; }

    /// Draws with the shader pass that is in use.
    void Submit() const;

private:
    void Touch();

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    std::uint64_t _revision = 0;
    mutable std::shared_ptr<detail::MeshBuffers> _buffers;
};

}  // namespace gobble
