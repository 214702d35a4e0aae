#pragma once

#include <vector>

#include "game/sand/IClip.h"

namespace gobble::game {

/// The sand that is left in one square cell of a piece, and the walls around it. All is in the piece's own space.
class DestructibleBlock {
public:
    Polygons polygons;  // the sand lies to the left of each edge
    std::vector<Vec3> subVertices;
    std::vector<Vec2> subTexCoords;
    std::vector<Vec3> subNormals;
    std::vector<int> subTriangles;

    /// A full cell, whose side is in integer units.
    DestructibleBlock(IVec2 cell, ClipperLib::cInt side, float depth);

    const IntPoint& LowerCorner() const { return _lower; }
    const IntPoint& UpperCorner() const { return _upper; }

    /// True when the cell holds its whole square, as it was made, so that its face is whole.
    bool IsWhole() const;

    /// What the polygons would be with the shape applied. They never leave the cell.
    Polygons Clipped(const Polygon& shape, ClipType clipType) const;

    void UpdateSubEdgeMesh(Polygons inPolygons, float depth);

    /// Adds the walls' corners and triangles to those of a larger mesh.
    void AppendWalls(std::vector<Vec3>& vertices, std::vector<int>& triangles) const;

private:
    Polygon Square() const;

    IntPoint _lower;
    IntPoint _upper;
};

}  // namespace gobble::game
