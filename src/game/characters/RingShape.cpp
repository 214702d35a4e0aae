/*
 * Fits a regular polygon to the points by position and angle, then derives a spring and a damping
 * force for each point. The corners are cached for unit spheres and scaled by the radius on use.
 */
#include "game/characters/RingShape.h"

namespace gobble::game {
namespace {

constexpr float kStiffness = 500.0f;  // force for each unit that a point is off its corner
constexpr float kDamping = 3.0f;      // force for each unit of speed against the ring's own motion

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 QuarterTurn(Vec2 vector) {
    return {-vector.y, vector.x};
}

}  // namespace

float RingShape::RestRadius(int pointCount, float sphereRadius) {
    // Twelve spheres of radius 1 give 1 / sin(30°) = 2, and points two places apart are then 2
    // apart, which is two radii.
    return sphereRadius / std::sin(2 * kPi / static_cast<float>(pointCount));
}

void RingShape::ComputeForces(float sphereRadius) {
    const int count = static_cast<int>(points.size());
    // Corners depend only on the count, so they are rebuilt only when a point is added or removed.
    if (_corners.size() != points.size()) {
        _corners.clear();
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
            _corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * RestRadius(count, 1));
        }
    }

    Vec2 center;
    Vec2 drift;
    for (const Point& point : points) {
        center += point.position;
        drift += point.velocity;
    }
    center /= static_cast<float>(count);
    drift /= static_cast<float>(count);

    Vec2 turn;  // the cosine and sine of the polygon's best angle, once normalised
    float momentum = 0;
    float inertia = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 arm = points[i].position - center;
        // Each pair adds its cosine and sine, weighted by length. A ring turned by 90 degrees sums
        // to (0, 1) once normalised.
        turn += Vec2(glm::dot(_corners[i], arm), Cross(_corners[i], arm));
        momentum += Cross(arm, points[i].velocity - drift);
        inertia += glm::dot(arm, arm);
    }
    turn = Normalized(turn);
    // Inertia is zero when all points coincide, and the spin is then taken as none.
    const float spin = inertia > 0 ? momentum / inertia : 0;

    for (int i = 0; i < count; ++i) {
        Point& point = points[i];
        const Vec2 arm = point.position - center;
        const Vec2 goal = (_corners[i] * turn.x + QuarterTurn(_corners[i]) * turn.y) * sphereRadius;
        // Shared drift and spin are taken out, so a ring that moves or rolls as a whole is not
        // slowed.
        const Vec2 wobble = point.velocity - drift - QuarterTurn(arm) * spin;
        point.force = (goal - arm) * kStiffness - wobble * kDamping;
    }
}

}  // namespace gobble::game
