#include "moxwork/extensions/Vector3Extension.h"

#include <algorithm>
#include <cmath>

namespace gobble::mox {
namespace {

Vec2 GroundDirection(const Vec3& vector) {
    return Normalized(Vec2(vector.x, vector.z));
}

}  // namespace

Vec3 Vector3Extension::RotateAroundPivot(const Vec3& point, const Vec3& pivot, const Quat& rotation) {
    return pivot + rotation * (point - pivot);
}

Vec3 Vector3Extension::RotateAroundPivot(const Vec3& point, const Vec3& pivot, const Vec3& eulerDegrees) {
    return RotateAroundPivot(point, pivot, FromEuler(eulerDegrees));
}

float Vector3Extension::AngleAboutY(const Vec3& from, const Vec3& to) {
    const float cosine = std::clamp(glm::dot(GroundDirection(from), GroundDirection(to)), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadToDeg;
    return from.z * to.x - from.x * to.z < 0.0f ? -angle : angle;
}

}  // namespace gobble::mox
