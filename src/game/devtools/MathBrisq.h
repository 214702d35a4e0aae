#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Assets.h"

namespace gobble {
class Camera;
class RigidBody;
class Sprite;
class Texture;
}  // namespace gobble

namespace gobble::game {

/// Geometry and picture helpers for building levels.
class MathBrisq {
public:
    /// Appends the points at 0, step, 2 step... from start while short of the end; returns how many.
    static int GetArrPointsOnSegment(std::vector<Vec3>& arr, Vec3 start, Vec3 end, float step);
    static Vec3 GetPointOnSegment(Vec3 startPoint, Vec3 endPoint, float distance);
    static Vec2 GetPointOnSegment(float start1, float start2, float end1, float end2, float distance);

    static bool GetIsSomeJointHasRigidbody(const RigidBody& aRigidbody);

    static Asset<Texture> GetScreenShotTexture(const Camera& camera, int resWidth, int resHeight);
    static std::shared_ptr<Sprite> GetScreenShotSprite(const Camera& camera, int resWidth, int resHeight);

    /// The angle at b, in radians.
    static float GetAngleFrom3Points(Vec2 a, Vec2 b, Vec2 c);

    /// Maps a number of one range to the same place in another; the flag first clamps it to the first range.
    static float GetAnalogNumOnOtherMassive_HightHight(Vec2 firstMassive, float numOnFirstMassive, Vec2 otherMassive,
                                                       bool isLimitNumFirstMassiveMinMax);
    /// The same, for a second range given from its high end to its low end.
    static float GetAnalogNumOnOtherMassive_HightLow(Vec2 firstMassive, float numOnFirstMassive, Vec2 otherMassive,
                                                     bool isLimitNumFirstMassiveMinMax);
};

}  // namespace gobble::game
