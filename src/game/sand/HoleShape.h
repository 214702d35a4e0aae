#pragma once

#include <optional>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Mesh.h"
#include "game/sand/IClip.h"

namespace gobble::game {

/// The endless line through two points, for telling which blocks a capsule may touch.
struct TouchLineOverlapCheck {
    float a = 0;
    float b = 0;
    float c = 0;
    float angle = 0;
    float dividend = 0;  // a block's side over this is more than its reach toward the line

    TouchLineOverlapCheck(Vec2 begin, Vec2 end);

    float GetDistance(Vec2 p) const { return std::abs(a * p.x + b * p.y + c); }
};

/// The hole that was built last. One that cannot be built, or lies out of range, is empty and touches nothing.
class HoleShape : public IClip {
public:
    ClipBounds GetBounds() const final;
    const Polygon& GetVertices() const final { return _vertices; }
    const Mesh& GetMesh() const final { return _mesh; }
    bool CheckBlockOverlapping(Vec2 p, float size) const final;

    void BuildCircle(Vec2 center, float radius, int segmentCount);
    void BuildCapsule(Vec2 begin, Vec2 end, float radius, int segmentCount);
    /// The arc runs clockwise, from straight left when `rotation` is 0. `segmentCount` is that of a whole turn.
    void BuildSector(Vec2 center, float radius, int segmentCount, float rotation, float parteAngle);
    void BuildRectangle(Vec2 center, Vec2 size, float angle);
    /// It points up when `angle` is 0, and `center` is halfway up.
    void BuildTriangle(Vec2 center, Vec2 size, float angle);

    /// Where a point given relative to a turned shape lies in the world.
    static Vec2 Place(Vec2 local, Vec2 center, float angle);

protected:
    /// Before any shape is built.
    void SetHoleRadius(float radius) { _curHoleRadius = radius; }

private:
    void Begin(TouchPhase phase, Vec2 previous, Vec2 current, float radius);
    void AddPoint(Vec2 point, Vec3 normal = -kForward);
    void AddArcPoint(Vec2 center, float degrees);
    void Finish(std::vector<int> triangles);

    // A capsule is the stroke of a moving finger and tests blocks against its line; every other shape is where a
    // finger came down, and tests them against its box. Before the first shape, nothing is touched.
    TouchPhase _touchPhase = TouchPhase::Ended;
    Vec2 _currentTouchPoint;
    Vec2 _previousTouchPoint;
    float _curHoleRadius = 0;
    std::optional<TouchLineOverlapCheck> _touchLine;  // only a capsule has one

    std::vector<Vec3> _points;
    std::vector<Vec3> _normals;
    Polygon _vertices;
    Mesh _mesh;
};

}  // namespace gobble::game
