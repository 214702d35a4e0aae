#pragma once

#include "engine/core/Math.h"

namespace gobble::mox {

/// Copies of a 3D vector with something changed, and angles seen from above.
class Vector3Extension {
public:
    static Vec3 SetX(const Vec3& vector, float x) { return {x, vector.y, vector.z}; }
    static Vec3 SetY(const Vec3& vector, float y) { return {vector.x, y, vector.z}; }
    static Vec3 SetZ(const Vec3& vector, float z) { return {vector.x, vector.y, z}; }

    static Vec3 RotateAroundPivot(const Vec3& point, const Vec3& pivot, const Quat& rotation);
    static Vec3 RotateAroundPivot(const Vec3& point, const Vec3& pivot, const Vec3& eulerDegrees);

    /// Degrees from -180 to 180; turning from +z toward +x is positive.
    static float AngleAboutY(const Vec3& from, const Vec3& to);
    static float AngleAboutY(const Vec3& direction) { return AngleAboutY(kForward, direction); }
};

}  // namespace gobble::mox
