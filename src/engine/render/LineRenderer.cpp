/*
 * Turns a row of points into a flat mesh and draws it. BuildRibbon drops repeated points, lays a
 * rung across the path at each one left, adds shrinking rungs for round ends, and joins
 * neighbouring rungs with two triangles. Rungs measure their reach in half widths; the real width
 * and the colour are worked out last, from how far along the rung lies.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace gobble {
namespace {

constexpr float kShortestSegment = 1e-4f;
constexpr float kLongestMitre = 2.0f;  // in widths
constexpr int kEndSteps = 8;

/// One cut across the ribbon.
struct Rung {
    Vec3 centre;
    Vec2 toLeft;  // in half widths
    float along;  // 0 to 1
};

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

std::vector<Vec3> WithoutRepeats(std::vector<Vec3> points) {
    // Only x and y count, because directions are taken in that plane: neighbours that differ in z
    // alone would give a zero vector, which cannot be normalized.
    const auto isRepeat = [](Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)) < kShortestSegment; };
    points.erase(std::unique(points.begin(), points.end(), isRepeat), points.end());
    return points;
}

/// Long enough to keep the ribbon's width through the bend.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing) {
    const Vec2 mean = (incoming + outgoing) * 0.5f;
    const float length = glm::length(mean);
    if (length < kShortestSegment) return LeftOf(incoming);
    // A right-angled turn has a mean of length 0.71, so the rung grows to 1.41; turns beyond 120
    // degrees stop at 2.
    return LeftOf(mean / length) * std::min(1.0f / length, kLongestMitre);
}

/// Needs two points or more.
std::vector<Rung> RungsThrough(const std::vector<Vec3>& points) {
    const auto direction = [&](std::size_t to) { return glm::normalize(Vec2(points[to] - points[to - 1])); };
    std::vector<Rung> rungs;
    float length = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += glm::distance(points[i - 1], points[i]);
        // The first and last points use their one segment for both directions, so the ribbon ends
        // square.
        const Vec2 incoming = direction(std::max<std::size_t>(i, 1));
        const Vec2 outgoing = direction(std::min(i + 1, points.size() - 1));
        rungs.push_back({points[i], Mitre(incoming, outgoing), length});
    }
    for (Rung& rung : rungs) rung.along /= length;
    return rungs;
}

/// Ever shorter rungs that close the ribbon in a half disc; `reach` is its radius, negative for the start.
std::vector<Rung> RoundEnd(const Rung& end, float reach) {
    const Vec3 forward(-LeftOf(end.toLeft), 0.0f);
    std::vector<Rung> rungs;
    for (int step = 1; step <= kEndSteps; ++step) {
        const float angle = kPi * 0.5f * step / kEndSteps;
        // Step 4 of 8 is 45 degrees: 0.71 of the radius outwards and 0.71 of the width. Step 8
        // closes to a point.
        rungs.push_back({end.centre + forward * reach * std::sin(angle), end.toLeft * std::cos(angle), end.along});
    }
    return rungs;
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    if (!SharedMaterial()) return;
    BuildRibbon();
    if (isInWorldSpace) painter.SetTransform(Mat4(1.0f));
    painter.DrawMesh(_ribbon, *SharedMaterial());
}

void LineRenderer::BuildRibbon() {
    _ribbon.Clear();
    const std::vector<Vec3> path = WithoutRepeats(points);
    if (path.size() < 2) return;
    std::vector<Rung> rungs = RungsThrough(path);
    if (hasRoundEnds) {
        const std::vector<Rung> start = RoundEnd(rungs.front(), -startWidth * 0.5f);
        const std::vector<Rung> end = RoundEnd(rungs.back(), endWidth * 0.5f);
        // These rungs run outwards from the first point, so they go in reversed, tip first.
        rungs.insert(rungs.begin(), start.rbegin(), start.rend());
        rungs.insert(rungs.end(), end.begin(), end.end());
    }

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Rung& rung : rungs) {
        const int left = static_cast<int>(vertices.size());
        const Vec3 toLeft(rung.toLeft * glm::mix(startWidth, endWidth, rung.along) * 0.5f, 0.0f);
        // In a round end v narrows with the rung, so the texture is cut to the disc and not
        // squeezed; a longer mitre still spans 0 to 1.
        const float vReach = std::min(glm::length(rung.toLeft), 1.0f) * 0.5f;
        vertices.insert(vertices.end(), {rung.centre + toLeft, rung.centre - toLeft});
        uvs.insert(uvs.end(), {Vec2(rung.along, 0.5f + vReach), Vec2(rung.along, 0.5f - vReach)});
        colors.insert(colors.end(), 2, Lerp(startColor, endColor, rung.along));
        // For left = 2 these are (1, 0, 3) and (3, 0, 2), clockwise with y up, which Material
        // takes as the front.
        if (left > 0) triangles.insert(triangles.end(), {left - 1, left - 2, left + 1, left + 1, left - 2, left});
    }
    _ribbon.SetVertices(std::move(vertices));
    _ribbon.SetUvs(std::move(uvs));
    _ribbon.SetColors(std::move(colors));
    _ribbon.SetTriangles(std::move(triangles));
}

}  // namespace gobble
