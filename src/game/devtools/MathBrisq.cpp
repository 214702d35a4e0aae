/*
 * Offers stateless helpers that place points along segments, measure angles, search the scene's
 * joints, capture a camera's picture and map numbers between ranges. The two range mappings share
 * PlaceInRange, which turns a number into a percentage of its range.
 */
#include "game/devtools/MathBrisq.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/physics/Joint.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace gobble::game {
namespace {

constexpr float kPercent = 100;

float PlaceInRange(Vec2 range, float number, bool isClamped) {
    // std::clamp needs its lower bound first, while a range may run downwards, hence the min and
    // max.
    if (isClamped) number = std::clamp(number, std::min(range.x, range.y), std::max(range.x, range.y));
    // In the range (10, 20) the number 15 gives 50, and so it does in (20, 10). The two ends must
    // differ, as their difference is the divisor.
    return (number - range.x) * kPercent / (range.y - range.x);
}

}  // namespace

int MathBrisq::GetArrPointsOnSegment(std::vector<Vec3>& arr, Vec3 start, Vec3 end, float step) {
    // With such a step the distance would never reach the end and the loop would not stop.
    if (step <= 0) {
        std::cout << "ERROR: GetArrPointsOnSegment step must be more than 0!\n";
        return 0;
    }
    const float length = glm::length(end - start);
    int count = 0;
    // Counting steps, rather than adding them up, keeps the last point from drifting past the end.
    for (float distance = 0; distance < length; distance = static_cast<float>(++count) * step) {
        // A segment of length 1 with step 0.4 yields 0, 0.4 and 0.8. With step 0.5 it yields 0 and
        // 0.5, because the end itself is left out.
        arr.push_back(GetPointOnSegment(start, end, distance));
    }
    return count;
}

Vec3 MathBrisq::GetPointOnSegment(Vec3 startPoint, Vec3 endPoint, float distance) {
    const float length = glm::length(endPoint - startPoint);
    if (distance == 0 || length == 0) return startPoint;
    // The distance is not limited to the segment: a longer one lands beyond the end, a negative
    // one before the start.
    return startPoint + (endPoint - startPoint) * distance / length;
}

Vec2 MathBrisq::GetPointOnSegment(float start1, float start2, float end1, float end2, float distance) {
    return Vec2(GetPointOnSegment(Vec3(start1, start2, 0), Vec3(end1, end2, 0), distance));
}

bool MathBrisq::GetIsSomeJointHasRigidbody(const RigidBody& aRigidbody) {
    const auto joints = Scenes::FindAll<Joint>(Search::IncludeInactive);
    return std::ranges::any_of(joints, [&](const Ref<Joint>& joint) {
        // Tells whether a joint is connected to this body; the body that carries the joint does
        // not count. Joints without a connected body are passed over.
        return joint->ConnectedBody() && joint->ConnectedBody().Get() == &aRigidbody;
    });
}

Asset<Texture> MathBrisq::GetScreenShotTexture(const Camera& camera, int resWidth, int resHeight) {
    return std::make_shared<Texture>(Graphics::Capture(camera, resWidth, resHeight));
}

std::shared_ptr<Sprite> MathBrisq::GetScreenShotSprite(const Camera& camera, int resWidth, int resHeight) {
    return std::make_shared<Sprite>(GetScreenShotTexture(camera, resWidth, resHeight));
}

float MathBrisq::GetAngleFrom3Points(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 toA = a - b;
    const Vec2 toC = c - b;
    // The result lies between 0 and pi and does not tell the direction of the turn. Both a and c
    // must differ from b, or a length of zero would be the divisor.
    return std::acos(glm::dot(toA, toC) / (glm::length(toA) * glm::length(toC)));
}

float MathBrisq::GetAnalogNumOnOtherMassive_HightHight(Vec2 firstMassive, float numOnFirstMassive, Vec2 otherMassive,
                                                       bool isLimitNumFirstMassiveMinMax) {
    const float percent = PlaceInRange(firstMassive, numOnFirstMassive, isLimitNumFirstMassiveMinMax);
    // Mapping 5 from (0, 10) to (100, 200) goes through 50 percent to 150. Unclamped, 12 would
    // give 220.
    return otherMassive.x + (otherMassive.y - otherMassive.x) * percent / kPercent;
}

float MathBrisq::GetAnalogNumOnOtherMassive_HightLow(Vec2 firstMassive, float numOnFirstMassive, Vec2 otherMassive,
                                                     bool isLimitNumFirstMassiveMinMax) {
    const float percent = PlaceInRange(firstMassive, numOnFirstMassive, isLimitNumFirstMassiveMinMax);
    // Mapping 2.5 from (0, 10) to (200, 100) goes through 25 percent to 175.
    return otherMassive.x - (otherMassive.x - otherMassive.y) * percent / kPercent;
}

}  // namespace gobble::game
