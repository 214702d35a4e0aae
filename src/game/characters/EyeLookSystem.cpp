/*
 * Steers a pupil toward the closest valid target by running one endless routine. LookAtTarget
 * stores the looker and the targets and starts the routine; ContinueLookAtTarget restarts it with
 * the same ones, so LookAtTarget has to come before it.
 */
#include "game/characters/EyeLookSystem.h"

#include "engine/core/Log.h"

namespace gobble::game {

void EyeLookSystem::Initialize(Ref<Transform> pupil, float radius) {
    _pupil = pupil;
    _pupilRadius = radius;
    if (_pupil) offset = _pupil->LocalPosition();
}

void EyeLookSystem::LookAtTarget(ILookingObject& lookingObject, LookTargets targets) {
    _lookingObject = lookingObject;
    _targets = std::move(targets);
    ContinueLookAtTarget();
}

void EyeLookSystem::ContinueLookAtTarget() {
    // Stopping first keeps two Follow loops from running at once.
    StopAllRoutines();
    StartRoutine(Follow());
}

void EyeLookSystem::LookForward() {
    StopAllRoutines();
    if (_pupil) _pupil->SetLocalPosition({offset, 0});
}

void EyeLookSystem::Deactivate() {
    StopAllRoutines();
}

Ref<ITargetForLook> EyeLookSystem::GetClosestTarget() const {
    Ref<ITargetForLook> closest;
    float closestDistance = 0;
    for (const Ref<ITargetForLook>& target : _targets) {
        if (!IsTargetValid(target)) continue;
        const float distance = glm::distance(target->LookPoint(), _lookingObject->CenterPoint());
        // On equal distances the earlier target in the list wins.
        if (closest && distance >= closestDistance) continue;
        closest = target;
        closestDistance = distance;
    }
    return closest;
}

bool EyeLookSystem::IsTargetValid(const Ref<ITargetForLook>& target) {
    if (!target) return false;
    // A target that throws is skipped, so the others can still be looked at.
    try {
        target->LookPoint();
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("EyeLookSystem: Exception while accessing target.position: {}", failure.what());
        return false;
    }
}

Routine EyeLookSystem::Follow() {
    while (true) {
        // Without a valid target the pupil stays put, and the loop goes on checking.
        if (const Ref<ITargetForLook> target = GetClosestTarget()) PlacePupil(target->LookPoint());
        co_await Seconds(_lookAtTargetChangeDelay);
    }
}

void EyeLookSystem::PlacePupil(Vec3 lookPoint) const {
    if (!_pupil) return;
    const Vec3 eye = _pupil->Parent()->Position();
    // With the eye at the origin, a target at (3, 4, 0) and radius 0.07, the pupil moves to
    // (0.042, 0.056, 0).
    _pupil->SetPosition(eye + Normalized(lookPoint - eye) * _pupilRadius);
    _pupil->SetLocalPosition({Vec2(_pupil->LocalPosition()), 0});
}

}  // namespace gobble::game
