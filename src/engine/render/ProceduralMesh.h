#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gobble {

/// Makes a mesh from a few measures and gives it to its object's MeshFilter, adding one if there is none.
class ProceduralMesh : public Component {
public:
    /// Null until the object has first been active or Rebuild has been called.
    std::shared_ptr<const Mesh> GeneratedMesh() const { return _mesh; }

    /// Call it after changing a measure.
    void Rebuild();

private:
    void OnCreate() override { Rebuild(); }
    virtual Mesh Build() const = 0;

    std::shared_ptr<const Mesh> _mesh;

    SCENE_FIELDS(ProceduralMesh)
};

/// A four-sided spike that points up, centred on the object.
class PyramidMesh final : public ProceduralMesh {
public:
    float width = 1.0f;
    float height = 1.0f;
    float length = 1.0f;  // along z

private:
    Mesh Build() const override;

    SCENE_FIELDS(PyramidMesh, width, height, length)
};

/// A box with softened edges, centred on the object.
class ChamferBoxMesh final : public ProceduralMesh {
public:
    float width = 1.0f;
    float height = 1.0f;
    float length = 1.0f;  // along z
    float chamfer = 0.1f;

private:
    Mesh Build() const override;

    SCENE_FIELDS(ChamferBoxMesh, width, height, length, chamfer)
};

}  // namespace gobble
