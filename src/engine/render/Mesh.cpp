/*
 * Keeps a mesh's lists in main memory and copies them to the driver only when they are drawn. The
 * setters store a list and take a new revision through Touch; Submit compares that with the
 * revision its buffers hold, and checks and uploads again only if they differ. Lists may be set in
 * any order, because their lengths and indices are not compared until then.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace gobble {
namespace detail {

/// The driver's copy of a mesh.
struct MeshBuffers {
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    // Touch counts from 1, so 0 marks buffers that hold nothing yet.
    std::uint64_t revision = 0;
    bool isSound = false;
};

}  // namespace detail

namespace {

/// One vertex input of a mesh, and what every vertex gets when the mesh has none.
struct Stream {
    detail::Attribute attribute;
    const void* data;
    std::size_t count;
    int floats;
    Vec4 fallback;

    std::size_t Bytes() const { return count * floats * sizeof(float); }
};

template <typename T>
Stream StreamOf(detail::Attribute attribute, const std::vector<T>& values, std::size_t vertexCount, Vec4 fallback) {
    // A list whose length differs from the vertex count is treated as absent, so the driver never
    // reads past its end; the fallback is used instead.
    return {attribute, values.data(), values.size() == vertexCount ? vertexCount : 0, sizeof(T) / sizeof(float),
            fallback};
}

// This order is also the order in the buffer. Upload and PointAttributesAt both walk it, which
// keeps their offsets equal.
std::array<Stream, 4> StreamsOf(const Mesh& mesh) {
    const std::size_t count = mesh.Vertices().size();
    return {StreamOf(detail::kPositionAttribute, mesh.Vertices(), count, {0, 0, 0, 1}),
            StreamOf(detail::kNormalAttribute, mesh.Normals(), count, {0, 0, -1, 0}),
            StreamOf(detail::kUvAttribute, mesh.Uvs(), count, {0, 0, 0, 0}),
            StreamOf(detail::kColorAttribute, mesh.Colors(), count, {1, 1, 1, 1})};
}

void Upload(const Mesh& mesh) {
    const auto streams = StreamsOf(mesh);
    std::size_t total = 0;
    for (const Stream& stream : streams) total += stream.Bytes();
    // Room for all streams is made first, then each is filled in as one block. Four vertices with
    // uvs alone take 48 bytes of positions at 0 and 32 bytes of uvs at 48.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        glBufferSubData(GL_ARRAY_BUFFER, offset, stream.Bytes(), stream.data);
        offset += stream.Bytes();
    }
    const auto& triangles = mesh.Triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, triangles.size() * sizeof(int), triangles.data(), GL_DYNAMIC_DRAW);
}

void PointAttributesAt(const Mesh& mesh) {
    std::size_t offset = 0;
    for (const Stream& stream : StreamsOf(mesh)) {
        if (stream.count == 0) {
            glDisableVertexAttribArray(stream.attribute);
            // With the array off, every vertex reads this constant. It belongs to the context and
            // not to the buffer, so it is set at each draw.
            glVertexAttrib4fv(stream.attribute, &stream.fallback.x);
            continue;
        }
        glEnableVertexAttribArray(stream.attribute);
        glVertexAttribPointer(stream.attribute, stream.floats, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
        offset += stream.Bytes();
    }
}

bool HasSoundIndices(const Mesh& mesh) {
    const int count = static_cast<int>(mesh.Vertices().size());
    return std::ranges::all_of(mesh.Triangles(), [count](int index) { return index >= 0 && index < count; });
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    Touch();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    _triangles = std::move(triangles);
    Touch();
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const Vec3 a = _vertices.at(_triangles[i]);
        // The cross product grows with the triangle's area, so large triangles weigh more in the
        // sum. Clockwise corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give (0, 0, -1). The checked
        // reads throw on a bad index before the unchecked write below uses it.
        const Vec3 weighted = glm::cross(_vertices.at(_triangles[i + 1]) - a, _vertices.at(_triangles[i + 2]) - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) _normals[_triangles[corner]] += weighted;
    }
    for (Vec3& normal : _normals) {
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : Vec3(0, 0, -1);
    }
    Touch();
}

void Mesh::Submit() const {
    if (_triangles.empty()) return;
    // Copies share their buffers until one of them is edited.
    if (!_buffers || (_buffers->revision != _revision && _buffers.use_count() > 1)) {
        // An edited copy moves to new buffers and leaves the old ones to the other holders; a sole
        // holder refills its own.
        _buffers = std::make_shared<detail::MeshBuffers>();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _buffers->vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers->indices.Name());
    if (_buffers->revision != _revision) {
        // Stored even when the check fails, so the scan and the error come once for each edit and
        // not at each draw.
        _buffers->revision = _revision;
        _buffers->isSound = HasSoundIndices(*this);
        if (!_buffers->isSound) Log::Error("The mesh '{}' has a triangle with a vertex that does not exist", name);
        Upload(*this);
    }
    if (!_buffers->isSound) return;
    PointAttributesAt(*this);
    // The signed indices can be read as unsigned because the check has ruled out negative ones.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_triangles.size()), GL_UNSIGNED_INT, nullptr);
}

void Mesh::Touch() {
    static std::uint64_t lastRevision = 0;
    // One counter serves all meshes. If each counted alone, two copies edited apart could reach
    // the same number with different content, and one would be drawn from the other's buffers.
    _revision = ++lastRevision;
}

}  // namespace gobble
