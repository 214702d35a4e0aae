#pragma once

#include "engine/render/Mesh.h"

namespace gobble {

/// Simple meshes around the origin, with normals and texture coordinates.
class MeshShapes {
public:
    /// One unit square, facing the camera.
    static Mesh Quad();

    /// One unit across.
    static Mesh Sphere();

    /// One unit across and one long, with its axis along z.
    static Mesh Cylinder();

    /// Flat faces, with edges and corners rounded by `chamfer`. The texture repeats once a unit.
    static Mesh Box(Vec3 size, float chamfer);

    /// The apex points up; the origin is halfway between it and the base.
    static Mesh Pyramid(Vec3 size);
};

}  // namespace gobble
