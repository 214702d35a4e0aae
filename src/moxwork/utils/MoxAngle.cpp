/*
 * Folds, compares, blends and rotates angles in the plane. Folding and blending shift degrees by
 * whole turns, while the difference goes through sine and cosine and comes out in radians.
 */
#include "moxwork/utils/MoxAngle.h"

#include <cmath>

#include "moxwork/utils/MoxMath.h"

namespace gobble::mox {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

}  // namespace

float MoxAngle::Normalize(float aAngle) {
    // The magnitude is folded first and the sign put back after: 270 gives -90, and -270 gives 90.
    float size = std::fmod(std::abs(aAngle), kFullTurn);
    if (size > kHalfTurn) size -= kFullTurn;
    return aAngle < 0.0f ? -size : size;
}

float MoxAngle::InvertDeg(float aAngle) {
    return Normalize(aAngle) + kHalfTurn;
}

float MoxAngle::AbsDeg(float aAngle) {
    return aAngle < 0.0f ? aAngle + kFullTurn : aAngle;
}

float MoxAngle::Difference(float aA, float aB) {
    // Sine and cosine drop whole turns, so the result stays within -pi to pi however far apart the
    // inputs are.
    return std::atan2(std::sin(aA - aB), std::cos(aA - aB));
}

bool MoxAngle::Area(float aAngle, float aTarget, float aArea) {
    return std::abs(Difference(aAngle, aTarget)) * RadToDeg <= aArea;
}

float MoxAngle::LerpDeg(float aLower, float aUpper, float aCoef) {
    // From 170 to -170 the upper end becomes 190, so halfway is 180 and not 0.
    if (std::abs(aUpper - aLower) > kHalfTurn) aUpper += aUpper > aLower ? -kFullTurn : kFullTurn;
    return Normalize(MoxMath::Lerp(aLower, aUpper, aCoef));
}

float MoxAngle::LimitDeg(float aAngle, float aLimit) {
    return MoxMath::Limit(aAngle, aLimit);
}

float MoxAngle::BetweenRad(float aX, float aY) {
    return std::atan2(aY, aX);
}

Vec2 MoxAngle::RotateAroundRad(const Vec2& aPoint, const Vec2& aPivot, float aRadians) {
    const Vec2 arm = aPoint - aPivot;
    const float cosine = std::cos(aRadians);
    const float sine = std::sin(aRadians);
    return aPivot + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
}

Vec2 MoxAngle::RotateAroundDeg(const Vec2& aPoint, const Vec2& aPivot, float aDegrees) {
    return RotateAroundRad(aPoint, aPivot, aDegrees * DegToRad);
}

}  // namespace gobble::mox
