#pragma once

#include "engine/core/Math.h"

namespace gobble::mox {

/// Angles in the plane; positive is counter-clockwise.
class MoxAngle {
public:
    static constexpr float RadToDeg = kRadToDeg;
    static constexpr float DegToRad = kDegToRad;

    /// Degrees, brought into -180 to 180.
    static float Normalize(float aAngle);
    static float InvertDeg(float aAngle);
    static float AbsDeg(float aAngle);
    /// Radians; the short way from `aB` to `aA`.
    static float Difference(float aA, float aB);
    /// Whether two angles in radians lie within `aArea` degrees of each other.
    static bool Area(float aAngle, float aTarget, float aArea);
    /// Goes the short way round.
    static float LerpDeg(float aLower, float aUpper, float aCoef);
    static float LimitDeg(float aAngle, float aLimit);

    static float BetweenRad(float aX, float aY);
    static float BetweenRad(const Vec2& aA, const Vec2& aB) { return BetweenRad(aB.x - aA.x, aB.y - aA.y); }
    static float BetweenDeg(float aX, float aY) { return BetweenRad(aX, aY) * RadToDeg; }
    static float BetweenDeg(const Vec2& aA, const Vec2& aB) { return BetweenRad(aA, aB) * RadToDeg; }

    static Vec2 RotateAroundRad(const Vec2& aPoint, const Vec2& aPivot, float aRadians);
    static Vec2 RotateAroundDeg(const Vec2& aPoint, const Vec2& aPivot, float aDegrees);
};

}  // namespace gobble::mox
