/*
 * Chooses the mesh an object shows, a set mesh ahead of a ready shape, and hands it with the
 * shared material to the painter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshShapes.h"
#include "engine/render/Painter.h"

namespace gobble {

std::shared_ptr<const Mesh> MeshFilter::GetMesh() const {
    if (_mesh || shape == Shape::None) return _mesh;
    // Built on the first request for a ready shape and then shared by every filter, so each shape
    // exists once.
    static const std::map<Shape, std::shared_ptr<const Mesh>> shapes = {
        {Shape::Quad, std::make_shared<Mesh>(MeshShapes::Quad())},
        {Shape::Cube, std::make_shared<Mesh>(MeshShapes::Box(Vec3(1.0f), 0.0f))},
        {Shape::Sphere, std::make_shared<Mesh>(MeshShapes::Sphere())},
        {Shape::Cylinder, std::make_shared<Mesh>(MeshShapes::Cylinder())},
    };
    return shapes.at(shape);
}

void MeshRenderer::Draw(Painter& painter) {
    const auto filter = GetComponent<MeshFilter>();
    const std::shared_ptr<const Mesh> mesh = filter ? filter->GetMesh() : nullptr;
    if (mesh && SharedMaterial()) painter.DrawMesh(*mesh, *SharedMaterial());
}

}  // namespace gobble
