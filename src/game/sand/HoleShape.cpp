/*
 * Builds the outline and filled mesh of one hole at a time and tells which blocks it may touch.
 * Every Build method calls Begin to drop the old shape, adds points, and ends in Finish, which
 * alone fills _vertices and the mesh. A Build that returns early therefore leaves an empty shape,
 * and the queries take empty _vertices as touching nothing. The touch phase set in Begin picks the
 * line test for capsules or the box test for the rest.
 */
#include "game/sand/HoleShape.h"

#include "game/sand/Triangulate.h"

namespace gobble::game {
namespace {

constexpr float kFullTurn = 360;
constexpr float kDown = -90;
constexpr float kRightOfHeading = 270;
constexpr float kDiagonal = 45;
constexpr float kSidesPerDiagonal = 0.71428573f;
constexpr int kMostSegments = 1000;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

bool IsUsableSegmentCount(float count) {
    return count >= 1 && count <= kMostSegments;
}

}  // namespace

// Writes the line as a * x + b * y + c = 0 with (a, b) of unit length, so GetDistance needs no
// division. The two points must differ, or the length divides by zero.
TouchLineOverlapCheck::TouchLineOverlapCheck(Vec2 begin, Vec2 end) {
    const Vec2 way = end - begin;
    const float length = glm::length(way);
    a = -way.y / length;
    b = way.x / length;
    c = -(begin.x * a + begin.y * b);
    angle = std::atan2(way.y, way.x) * kRadToDeg;
    // Folds every heading so that dividend runs from about 0.505 along an axis to 0.714 on a
    // diagonal. A block of side 1 is thus given a reach of 1.98 or 1.4, where its true reach is
    // 0.5 or 0.71.
    const float mirrored = way.x / way.y < 0 ? angle : -angle;
    dividend = std::abs(Direction(mirrored + kDiagonal).x * kSidesPerDiagonal);
}

ClipBounds HoleShape::GetBounds() const {
    if (_vertices.empty()) return {};
    switch (_touchPhase) {
        case TouchPhase::Moved:
            return {glm::min(_previousTouchPoint, _currentTouchPoint) - _curHoleRadius,
                    glm::max(_previousTouchPoint, _currentTouchPoint) + _curHoleRadius};
        case TouchPhase::Began: return {_currentTouchPoint - _curHoleRadius, _currentTouchPoint + _curHoleRadius};
        default: return {};
    }
}

bool HoleShape::CheckBlockOverlapping(Vec2 p, float size) const {
    if (_vertices.empty()) return false;
    switch (_touchPhase) {
        // The line is set before Finish fills _vertices, so it exists here. Blocks beyond the
        // capsule's ends can pass too.
        case TouchPhase::Moved: return _touchLine->GetDistance(p) - _curHoleRadius - size / _touchLine->dividend < 0;
        case TouchPhase::Began: {
            const Vec2 gap = glm::abs(_currentTouchPoint - p) - _curHoleRadius - size / 2;
            return gap.x < 0 && gap.y < 0;
        }
        default: return false;
    }
}

void HoleShape::BuildCircle(Vec2 center, float radius, int segmentCount) {
    Begin(TouchPhase::Began, _previousTouchPoint, center, radius);
    if (!IsUsableSegmentCount(segmentCount)) return;
    for (int i = 0; i < segmentCount; ++i) AddArcPoint(center, kDown - kFullTurn / segmentCount * i);
    Finish(Triangulate::Execute(_points));
}

void HoleShape::BuildCapsule(Vec2 begin, Vec2 end, float radius, int segmentCount) {
    Begin(TouchPhase::Moved, begin, end, radius);
    if (!IsUsableSegmentCount(segmentCount) || !(glm::distance(begin, end) > 0)) return;
    _touchLine.emplace(begin, end);
    // Runs clockwise from the right of the heading. With 4 segments and heading 0, begin gets 270,
    // 180 and 90 degrees and end gets 90, 0 and -90; the shared angle makes one straight side, and
    // closing the outline makes the other.
    const auto angleOf = [&](int i) { return _touchLine->angle + kRightOfHeading - kFullTurn / segmentCount * i; };
    for (int i = 0; i <= segmentCount / 2; ++i) AddArcPoint(begin, angleOf(i));
    for (int i = segmentCount / 2; i <= segmentCount; ++i) AddArcPoint(end, angleOf(i));
    Finish(Triangulate::Execute(_points));
}

void HoleShape::BuildSector(Vec2 center, float radius, int segmentCount, float rotation, float parteAngle) {
    Begin(TouchPhase::Began, _previousTouchPoint, center, radius);
    // With 20 segments a turn, 90 degrees gets 5 steps, while 10 degrees gets 0 and cuts nothing.
    const float steps = std::trunc(segmentCount * parteAngle / kFullTurn);
    if (!IsUsableSegmentCount(steps)) return;
    AddPoint(center);
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = Direction(parteAngle * (i / steps) - rotation);
        AddPoint(center + radius * Vec2(-direction.x, direction.y));
    }
    // Rounding would leave a blade of sand between the two ends of a whole turn.
    if (parteAngle == kFullTurn) _points.back() = _points[1];
    Finish(Triangulate::Execute(_points));
}

void HoleShape::BuildRectangle(Vec2 center, Vec2 size, float angle) {
    // The longer side serves as radius, so the box covers the corners at any angle: a 4 by 2
    // rectangle reaches about 2.24 from its center, and the box 4.
    Begin(TouchPhase::Began, center, center, std::max(size.x, size.y));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        AddPoint(Place(corner * size / 2.0f, center, angle));
    }
    Finish({0, 1, 2, 2, 3, 0});
}

void HoleShape::BuildTriangle(Vec2 center, Vec2 size, float angle) {
    Begin(TouchPhase::Began, center, center, std::max(size.x, size.y));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 1)}) {
        AddPoint(Place(corner * size / 2.0f, center, angle));
    }
    Finish({0, 1, 2});
}

Vec2 HoleShape::Place(Vec2 local, Vec2 center, float angle) {
    const Vec2 right = Direction(angle);
    return center + Vec2(right.x * local.x - right.y * local.y, right.y * local.x + right.x * local.y);
}

void HoleShape::Begin(TouchPhase phase, Vec2 previous, Vec2 current, float radius) {
    _touchPhase = phase;
    _previousTouchPoint = previous;
    _currentTouchPoint = current;
    _curHoleRadius = radius;
    _touchLine.reset();
    _points.clear();
    _normals.clear();
    _vertices.clear();
    _mesh.Clear();
}

void HoleShape::AddPoint(Vec2 point, Vec3 normal) {
    _points.push_back(VectorEx::ToVector3f(point));
    _normals.push_back(normal);
}

void HoleShape::AddArcPoint(Vec2 center, float degrees) {
    const Vec2 outward = Direction(degrees);
    AddPoint(center + _curHoleRadius * outward, Vec3(outward, 0));
}

void HoleShape::Finish(std::vector<int> triangles) {
    // The negated test also rejects a NaN radius; one point out of range drops the whole shape.
    if (!(_curHoleRadius > 0) || !std::ranges::all_of(_points, VectorEx::IsInRange)) return;
    for (const Vec3& point : _points) _vertices.push_back(VectorEx::ToVector2i(point));
    _mesh.SetVertices(_points);
    _mesh.SetNormals(_normals);
    _mesh.SetTriangles(std::move(triangles));
}

}  // namespace gobble::game
