#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// Something that faces look at.
class ITargetForLook {
public:
    virtual ~ITargetForLook() = default;
    virtual Vec3 LookPoint() const = 0;
    virtual Transform& transform() const = 0;
};

using LookTargets = std::vector<Ref<ITargetForLook>>;

/// Something with eyes.
class ILookingObject {
public:
    virtual ~ILookingObject() = default;
    /// Where distances to targets are measured from.
    virtual Vec3 CenterPoint() const = 0;
};

/// Turns a face's pupils toward the nearest of some targets, a few times a second.
class EyeLookSystem final : public Component {
public:
    Vec2 offset;  // the pupil's local place at rest

    /// The pupil's parent is the middle of the eye; the radius is how far, in world units, the pupil leaves it.
    void Initialize(Ref<Transform> pupil, float radius);
    void SetPupilRadius(float radius) { _pupilRadius = radius; }

    void LookAtTarget(ILookingObject& lookingObject, LookTargets targets);
    void ContinueLookAtTarget();
    void LookForward();
    /// Leaves the pupils where they are.
    void Deactivate();

    /// Empty when no target is valid.
    Ref<ITargetForLook> GetClosestTarget() const;
    static bool IsTargetValid(const Ref<ITargetForLook>& target);

private:
    Routine Follow();
    void PlacePupil(Vec3 lookPoint) const;

    float _lookAtTargetChangeDelay = 0.3f;
    float _pupilRadius = 0.07f;
    Ref<Transform> _pupil;
    LookTargets _targets;
    Ref<ILookingObject> _lookingObject;

    SCENE_FIELDS(EyeLookSystem, _lookAtTargetChangeDelay)
};

}  // namespace gobble::game
