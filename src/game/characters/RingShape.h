#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gobble::game {

/// Works out the forces that keep a ring of equal points round, which its springs alone would let sag flat. Each point
/// is pulled to its corner of the best-fitting regular polygon, and damped against the motion of the ring as a whole.
/// The forces add up to no push and no turn.
class RingShape {
public:
    /// One point's motion, and the force that it is given.
    struct Point {
        Vec2 position;
        Vec2 velocity;
        Vec2 force;
    };

    std::vector<Point> points;  // counter-clockwise

    /// From the centre to the points of a ring at rest, where every sphere just touches the next but one.
    static float RestRadius(int pointCount, float sphereRadius);

    void ComputeForces(float sphereRadius);

private:
    std::vector<Vec2> _corners;  // of the polygon for spheres of radius 1
};

}  // namespace gobble::game
