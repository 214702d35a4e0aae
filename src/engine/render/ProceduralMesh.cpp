/*
 * Builds a mesh from the component's measures and passes it to the object's MeshFilter.
 */
#include "engine/render/ProceduralMesh.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace gobble {

void ProceduralMesh::Rebuild() {
    // A new mesh replaces the old one, so earlier holders of GeneratedMesh keep theirs unchanged.
    _mesh = std::make_shared<Mesh>(Build());
    auto filter = GetComponent<MeshFilter>();
    if (!filter) filter = GetObject().AddComponent<MeshFilter>();
    filter->SetMesh(_mesh);
}

Mesh PyramidMesh::Build() const {
    return MeshShapes::Pyramid({width, height, length});
}

Mesh ChamferBoxMesh::Build() const {
    return MeshShapes::Box({width, height, length}, chamfer);
}

}  // namespace gobble
