/*
 * Cuts a simple outline into triangles by walking round it and clipping one ear at a time. Execute
 * moves a window of three neighbouring corners, asks IsEar whether the middle one can go, and uses
 * NextAfter to step over corners already clipped. The flags in isRemoved are the only state, so
 * indices in the result refer to the caller's unchanged span. Both geometric tests rest on the
 * sign of Side.
 */
#include "game/sand/Triangulate.h"

namespace gobble::game {
namespace {

constexpr int kTestsPerVertex = 3;

/// Positive when `point` lies to the left of the way from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// The corner at `j` can be clipped if the outline turns clockwise there and no other remaining
// corner lies strictly inside the triangle. A duplicate of one of its corners lies on the edge, so
// it does not block the ear.
bool IsEar(std::span<const Vec3> vertices, const std::vector<bool>& isRemoved, int i, int j, int k) {
    if (!Triangulate::TriangleIsClockwise(vertices[i], vertices[j], vertices[k])) return false;
    for (int other = 0; other < std::ssize(vertices); ++other) {
        if (isRemoved[other] || other == i || other == j || other == k) continue;
        if (Triangulate::TriangleContainsPoint(vertices[i], vertices[j], vertices[k], vertices[other])) return false;
    }
    return true;
}

// Wraps past the last index to the first. At least one corner must remain, or the loop would not
// end; Execute calls it only while three or more do.
int NextAfter(int index, const std::vector<bool>& isRemoved) {
    do {
        index = (index + 1) % static_cast<int>(isRemoved.size());
    } while (isRemoved[index]);
    return index;
}

}  // namespace

std::vector<int> Triangulate::Execute(std::span<const Vec3> vertices) {
    const int count = static_cast<int>(vertices.size());
    if (count < 3) return {};
    if (count == 3) return {0, 1, 2};

    std::vector<int> triangles;
    std::vector<bool> isRemoved(count);
    int remaining = count;
    int i = 0;
    int j = 1;
    // Clipping stops at two corners, which makes count - 2 triangles. The cap on tests ends the
    // walk when no ear can be found, and the triangles found so far are returned.
    for (int test = 0; test <= kTestsPerVertex * count && remaining >= 3; ++test) {
        const int k = NextAfter(j, isRemoved);
        if (IsEar(vertices, isRemoved, i, j, k)) {
            triangles.insert(triangles.end(), {i, j, k});
            // `i` stays, so the next test uses the edge that this cut has opened. A clockwise
            // square gives {0, 1, 2}, then {0, 2, 3}.
            isRemoved[j] = true;
            --remaining;
        } else {
            i = j;
        }
        j = k;
    }
    return triangles;
}

bool Triangulate::TriangleContainsPoint(Vec2 p, Vec2 q, Vec2 r, Vec2 point) {
    const float first = Side(p, q, point);
    const float second = Side(q, r, point);
    const float third = Side(r, p, point);
    // Accepts either winding, since all three signs need only agree. A zero fails both halves.
    return (first > 0 && second > 0 && third > 0) || (first < 0 && second < 0 && third < 0);
}

bool Triangulate::TriangleIsClockwise(Vec2 p, Vec2 q, Vec2 r) {
    return Side(p, q, r) <= 0;
}

}  // namespace gobble::game
