/*
 * Breaks shapes down into lists of points and sends each pair of neighbours to the engine's debug
 * drawing as a line. Arcs and curves are flattened to points first, then take the same road as any
 * other path. Thin shapes end in `DrawLine` and solid ones in `DrawSolidLine`, which adds a width
 * and screen space; only the filled rectangle goes out as a polygon. No state is kept between
 * calls.
 */
#include "moxwork/utils/MoxDrawer.h"

#include <array>
#include <vector>

#include "engine/render/DebugDraw.h"
#include "moxwork/utils/MoxAngle.h"
#include "moxwork/utils/MoxMath.h"

namespace gobble::mox {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr int kStepsPerCurve = 20;
constexpr float kFringeWidth = 1.0f;  // pixels
constexpr float kFringeAlpha = 0.5f;

Vec3 InPlane(const Vec2& point) {
    return {point, 0.0f};
}

template <class Visitor>
void ForEachSegment(MoxDrawer::Points points, bool isClosed, Visitor visit) {
    // Counting from 1 lets an empty list or a single point pass without a visit.
    for (std::size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
    // With two points the closing edge would only repeat the one segment backwards, so it needs at
    // least three.
    if (isClosed && points.size() > 2) visit(points.back(), points.front());
}

// The corners go round the outline in turn. Both the fill and the closed path rely on this:
// swapping two neighbours would make the edges cross.
std::array<Vec2, 4> Corners(const Rect& rect) {
    const Vec2 low = rect.Min();
    const Vec2 high = rect.Max();
    return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
}

std::vector<Vec2> Arc(const Vec2& center, float radius, float fromAngle, float toAngle, int segments) {
    std::vector<Vec2> points;
    // Both ends are included, so 12 segments over a full turn give 13 points, 30 degrees apart,
    // with the last on top of the first. A segment count of zero or less gives no points.
    for (int i = 0; segments > 0 && i <= segments; ++i) {
        const float angle = MoxMath::Lerp(fromAngle, toAngle, static_cast<float>(i) / static_cast<float>(segments));
        points.push_back(MoxAngle::RotateAroundDeg(center + Vec2(radius, 0.0f), center, angle));
    }
    return points;
}

Vec2 CubicPoint(MoxDrawer::Points keys, float t) {
    const float u = 1.0f - t;
    return u * u * u * keys[0] + 3.0f * u * u * t * keys[1] + 3.0f * u * t * t * keys[2] + t * t * t * keys[3];
}

std::vector<Vec2> Curve(MoxDrawer::Points keys) {
    if (keys.empty()) return {};
    std::vector<Vec2> points{keys.front()};
    // Neighbouring pieces share a key, so each round moves on by three and keeps the old end as
    // the new start: 7 keys make two pieces and 41 points. Keys left over that don't complete a
    // piece are ignored, and fewer than four keys leave just the start, which draws nothing.
    for (; keys.size() >= 4; keys = keys.subspan(3)) {
        // Step 0 is left out because the start of the piece is already in the list.
        for (int step = 1; step <= kStepsPerCurve; ++step) {
            points.push_back(CubicPoint(keys, static_cast<float>(step) / kStepsPerCurve));
        }
    }
    return points;
}

std::vector<Vec2> Connection(const Vec2& from, const Vec2& to, int direction, float tangentOffset) {
    const Vec2 tangent(static_cast<float>(direction) * tangentOffset, 0.0f);
    // The end handle lies against the direction of travel, so the curve arrives heading the way it
    // left: from (0, 0) to (10, 4) with direction 1 and offset 5, the handles are (5, 0) and (5,
    // 4). The temporary array outlives the call, and `Curve` returns points of its own.
    return Curve(std::array{from, from + tangent, to - tangent, to});
}

}  // namespace

void MoxDrawer::DrawLine(const Vec2& aFrom, const Vec2& aTo, const Color& aColor) {
    DebugDraw::Line(InPlane(aFrom), InPlane(aTo), aColor);
}

void MoxDrawer::DrawCross(const Vec2& aCenter, const Color& aColor, float aSize) {
    for (const Vec2& arm : {Vec2(aSize, 0.0f), Vec2(0.0f, aSize)}) DrawLine(aCenter - arm, aCenter + arm, aColor);
}

void MoxDrawer::DrawRect(const Rect& aRect, const Color& aColor, float aFillAlpha) {
    DrawSolidRect(aRect, aColor.WithAlpha(aFillAlpha));
    DrawPath(Corners(aRect), aColor, /*aIsClosed=*/true);
}

void MoxDrawer::DrawSolidRect(const Rect& aRect, const Color& aColor) {
    std::vector<Vec3> fan;
    for (const Vec2& corner : Corners(aRect)) fan.push_back(InPlane(corner));
    DebugDraw::Fill(fan, aColor);
}

void MoxDrawer::DrawCircle(const Vec2& aCenter, float aRadius, const Color& aColor, int aSegments) {
    DrawRotatedCircle(aCenter, aRadius, 0.0f, aColor, aSegments);
}

void MoxDrawer::DrawRotatedCircle(const Vec2& aCenter, float aRadius, float aAngle, const Color& aColor,
                                  int aSegments) {
    // The path can stay open, as an arc over a full turn already ends where it began.
    DrawPath(Arc(aCenter, aRadius, aAngle, aAngle + kFullTurn, aSegments), aColor);
}

void MoxDrawer::DrawPie(const Vec2& aCenter, float aRadius, float aFromAngle, float aToAngle, const Color& aColor,
                        int aSegments) {
    std::vector<Vec2> outline = Arc(aCenter, aRadius, aFromAngle, aToAngle, aSegments);
    // With the centre as last point, the arc's end is joined to it, and the closing edge runs from
    // it back to the arc's start.
    outline.push_back(aCenter);
    DrawPath(outline, aColor, /*aIsClosed=*/true);
}

void MoxDrawer::DrawPath(Points aPoints, const Color& aColor, bool aIsClosed) {
    ForEachSegment(aPoints, aIsClosed, [&](const Vec2& from, const Vec2& to) { DrawLine(from, to, aColor); });
}

void MoxDrawer::DrawRotatedPath(Points aPoints, const Vec2& aPivot, float aAngle, const Color& aColor, bool aIsClosed) {
    std::vector<Vec2> rotated;
    for (const Vec2& point : aPoints) rotated.push_back(MoxAngle::RotateAroundDeg(point, aPivot, aAngle));
    DrawPath(rotated, aColor, aIsClosed);
}

void MoxDrawer::DrawBezier(Points aKeyPoints, const Color& aColor) {
    DrawPath(Curve(aKeyPoints), aColor);
}

void MoxDrawer::DrawConnection(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, int aDirection,
                               float aTangentOffset) {
    DrawPath(Connection(aFrom, aTo, aDirection, aTangentOffset), aColor);
}

void MoxDrawer::DrawSolidLine(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, float aWidth, bool aAntiAlias) {
    if (aAntiAlias) {
        // The fringe is a wider, fainter line under the real one: at width 2 it is 3 pixels wide,
        // and an alpha of 0.8 becomes 0.4. It is requested before the main line.
        const Color fringe = aColor.WithAlpha(aColor.a * kFringeAlpha);
        DebugDraw::Line(InPlane(aFrom), InPlane(aTo), fringe, aWidth + kFringeWidth, DebugDraw::Space::Screen);
    }
    DebugDraw::Line(InPlane(aFrom), InPlane(aTo), aColor, aWidth, DebugDraw::Space::Screen);
}

void MoxDrawer::DrawSolidPath(Points aPoints, const Color& aColor, bool aIsClosed, float aWidth, bool aAntiAlias) {
    ForEachSegment(aPoints, aIsClosed,
                   [&](const Vec2& from, const Vec2& to) { DrawSolidLine(from, to, aColor, aWidth, aAntiAlias); });
}

void MoxDrawer::DrawSolidConnection(const Vec2& aFrom, const Vec2& aTo, const Color& aColor, int aDirection,
                                    float aTangentOffset, float aWidth, bool aAntiAlias) {
    DrawSolidPath(Connection(aFrom, aTo, aDirection, aTangentOffset), aColor, /*aIsClosed=*/false, aWidth, aAntiAlias);
}

}  // namespace gobble::mox
