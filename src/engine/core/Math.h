#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gobble {

// x is right, y is up and z leads away from the camera. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A half-line in world space.
struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

/// Blends with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, held to 0..1.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float fromDegrees, float toDegrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Equal within a relative difference of 1e-6.
bool Approximately(float a, float b);
/// Halves go to the even neighbour; values that no int can hold saturate, and NaN gives 0.
int RoundToInt(double value);

/// The unit vector, or zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`, keeping +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace gobble
