/*
 * Does scalar, vector and rotation arithmetic without keeping state. Degenerate input such as an
 * empty range, a zero vector or parallel axes gets a defined result in place of a division by
 * zero. The rotations rest on Normalized, and ToEuler reads its angles back out of the rotation
 * matrix.
 */
#include "engine/core/Math.h"

#include <limits>

namespace gobble {
namespace {

constexpr float kShortestVector = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : Vector(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to the length itself, which becomes 0 here, as does the
    // NaN that a length of zero gives.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340, which
    // becomes -20.
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unitAxis = Normalized(axis);
    return unitAxis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unitAxis);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
    // takes the whole turn.
    const Vec3 radians = std::abs(sinX) < kGimbalLock
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is zero or parallel to `forward`, an axis that cannot be parallel to z stands in.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace gobble
