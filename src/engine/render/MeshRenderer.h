#pragma once

#include <memory>

#include "engine/render/MaterialRenderer.h"
#include "engine/render/Mesh.h"

namespace gobble {

/// Holds an object's mesh: one made at run time, or else a ready shape one unit across.
class MeshFilter final : public Component {
public:
    enum class Shape { None, Quad, Cube, Sphere, Cylinder };
    NESTED_ENUM_NAMES(Shape, None, Quad, Cube, Sphere, Cylinder)

    /// Null when there is none.
    std::shared_ptr<const Mesh> GetMesh() const;

    /// Later edits of the mesh show without another call.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    Shape shape = Shape::None;

private:
    std::shared_ptr<const Mesh> _mesh;

    SCENE_FIELDS(MeshFilter, shape)
};

/// Draws the mesh of its object's MeshFilter.
class MeshRenderer final : public MaterialRenderer {
private:
    void Draw(Painter& painter) override;

    SCENE_FIELDS(MeshRenderer)
};

}  // namespace gobble
