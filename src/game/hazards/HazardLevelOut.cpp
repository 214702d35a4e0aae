/*
 * Looks up the camera controller afresh on each call and passes its two marks to the detector, so
 * nothing is kept from one level to the next.
 */
#include "game/hazards/HazardLevelOut.h"

#include "game/level/CameraController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {

void ArmLevelOut(LevelOutDetector& detector, bool destroyOnLevelOut) {
    const Ref<CameraController> camera = LevelControlManager::Get<CameraController>();
    if (!camera) return;
    const auto [lower, upper] = camera->GetDownLevelOutTarget();
    detector.Activate(lower, upper, destroyOnLevelOut);
}

}  // namespace gobble::game
