/*
 * Keeps the sand of one cell as polygons in integer units and derives the wall mesh from them.
 * Clipped only computes a result; UpdateSubEdgeMesh takes it over and rebuilds the walls, so the
 * caller can compare the two in between. Square fixes the corner order that IsWhole relies on.
 */
#include "game/sand/DestructibleBlock.h"

namespace gobble::game {
namespace {

constexpr float kBackTexCoord = 0.1f;
constexpr double kHairlineWidth = 10;  // integer units

// All paths are closed. The non-zero rule treats overlapping parts that wind the same way as one
// solid area.
Polygons RunClipper(ClipperLib::ClipType operation, const Polygons& subject, const Polygon& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    Polygons result;
    clipper.Execute(operation, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

/// Rounding leaves these where a hole ends on another edge. Nobody sees them, but bodies would rest on them.
bool IsHairline(const Polygon& polygon) {
    double perimeter = 0;
    // Starting from the last point brings the closing edge into the perimeter. The polygon must
    // not be empty.
    IntPoint previous = polygon.back();
    for (const IntPoint& point : polygon) {
        perimeter += glm::length(glm::dvec2(point.X - previous.X, point.Y - previous.Y));
        previous = point;
    }
    // A long strip has about half its perimeter as length, so this compares its width with 10
    // units. A strip of 1000 by 4 has area 4000, below 10 * 2008 / 2 = 10040, and goes; one of
    // 1000 by 20 has 20000 against 10200 and stays. Holes wind the other way and have negative
    // area, hence the abs.
    return std::abs(ClipperLib::Area(polygon)) < kHairlineWidth * perimeter / 2;
}

}  // namespace

DestructibleBlock::DestructibleBlock(IVec2 cell, ClipperLib::cInt side, float depth)
    : _lower(cell.x * side, cell.y * side), _upper(_lower.X + side, _lower.Y + side) {
    UpdateSubEdgeMesh({Square()}, depth);
}

Polygons DestructibleBlock::Clipped(const Polygon& shape, ClipType clipType) const {
    Polygons result;
    if (clipType == ClipType::Add) {
        // A union can reach beyond the cell, so it is cut back to the square. A difference only
        // shrinks the sand and needs no such step.
        result = RunClipper(ClipperLib::ctIntersection, RunClipper(ClipperLib::ctUnion, polygons, shape), Square());
    } else if (!polygons.empty()) {
        result = RunClipper(ClipperLib::ctDifference, polygons, shape);
    }
    std::erase_if(result, IsHairline);
    return result;
}

bool DestructibleBlock::IsWhole() const {
    // As Square() makes it, without making one.
    if (polygons.size() != 1 || polygons.front().size() != 4) return false;
    const Polygon& outline = polygons.front();
    // The corners must also start at the same one: an equal square that begins elsewhere counts as
    // not whole.
    return outline[0] == IntPoint(_lower.X, _upper.Y) && outline[1] == _lower &&
           outline[2] == IntPoint(_upper.X, _lower.Y) && outline[3] == _upper;
}

void DestructibleBlock::UpdateSubEdgeMesh(Polygons inPolygons, float depth) {
    polygons = std::move(inPolygons);
    subVertices.clear();
    subTexCoords.clear();
    subTriangles.clear();
    for (const Polygon& polygon : polygons) {
        const int first = static_cast<int>(subVertices.size());
        for (const IntPoint& point : polygon) {
            const int front = static_cast<int>(subVertices.size());
            // Each point adds a front and a back corner, so the next point's front is 2 further
            // on, and the last point's edge returns to the first. For a square the fronts are 0,
            // 2, 4 and 6, and 6 joins up with 0. The last point is known by its address, not its
            // value.
            const int next = &point == &polygon.back() ? first : front + 2;
            const Vec3 onFace = VectorEx::ToVector3f(point);
            subVertices.insert(subVertices.end(), {onFace, onFace + kForward * depth});
            subTexCoords.insert(subTexCoords.end(), {Vec2(0, 0), Vec2(0, kBackTexCoord)});
            subTriangles.insert(subTriangles.end(), {front, next, front + 1, next, next + 1, front + 1});
        }
    }
    subNormals.assign(subVertices.size(), kUp);
}

void DestructibleBlock::AppendWalls(std::vector<Vec3>& vertices, std::vector<int>& triangles) const {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), subVertices.begin(), subVertices.end());
    // Corner numbers count from the block's own first vertex: behind 8 vertices already there,
    // corner 3 becomes 11.
    for (const int corner : subTriangles) triangles.push_back(first + corner);
}

Polygon DestructibleBlock::Square() const {
    // Upper left, lower left, lower right, upper right: counterclockwise, which puts the sand to
    // the left of each edge.
    return {{_lower.X, _upper.Y}, _lower, {_upper.X, _lower.Y}, _upper};
}

}  // namespace gobble::game
