/*
 * Reads touches once a frame and turns them into cuts by the eraser, keeping for each finger the
 * point where it last cut. A touch that begins makes a circle, and its later moves add capsules
 * from the stored point. Active gates new cuts, while lifted fingers and releases are handled even
 * when touch is locked.
 */
#include "game/sand/GameplayController.h"

#include "game/level/LevelControlManager.h"
#include "game/level/TutorialController.h"
#include "game/sand/EraserController.h"
#include "game/sand/TouchUtility.h"
#include "game/screens/BaseButton.h"
#include "game/shell/GameSettings.h"

namespace gobble::game {

void GameplayController::Initialize() {
    _tutorialController = LevelControlManager::Get<TutorialController>();
    _eraserController = LevelControlManager::Get<EraserController>();
}

void GameplayController::Activate() {
    if (Active) return;
    // This is what sets Active; the check above keeps a repeated call from activating the tutorial
    // again.
    LockTouch(false);
    if (_tutorialController) _tutorialController->Activate();
    _view.TakeMainCamera();
}

void GameplayController::Deactivate() {
    Active = false;
    if (_tutorialController) _tutorialController->Deactivate();
    _eraserController->Deactivate();
}

void GameplayController::LockTouch(bool isLock) {
    Active = !isLock;
    // A press from before the change no longer counts, so its release will not reach the tutorial
    // as a touch up.
    _hasMouseDown = false;
}

void GameplayController::OnFrame() {
    if (!_eraserController) return;
    if (Active && !IsSolutionMode) ReadTouches();
    // In every state: ids are reused, and the next finger must not cut from where this one was.
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsLifted()) _previousTouchPoints.erase(touch.fingerId);
    }
    if (Input::WasPointerReleased()) HandleRelease();
}

void GameplayController::ReadTouches() {
    if (BaseButton::IsButtonDown || !TouchUtility::Enabled) return;
    // On iOS just the first touch cuts; elsewhere each finger draws its own stroke.
    const int count =
        GameSettings::IsIOSPlatform ? std::min(TouchUtility::TouchCount(), 1) : TouchUtility::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = TouchUtility::GetTouch(i);
        _hasMouseDown = true;
        if (touch.phase == TouchPhase::Began) BeginStroke(touch);
        if (touch.phase == TouchPhase::Moved) ContinueStroke(touch);
    }
}

void GameplayController::BeginStroke(const Touch& touch) {
    const Vec2 point = _view.ToWorld(touch.position);
    _previousTouchPoints[touch.fingerId] = point;
    _eraserController->CreateHole(point, _eraserHoleRadius, _segmentCount, /*withEffect=*/true, /*byUser=*/true,
                                  /*needSound=*/true);
    if (_hideObjectOnTouch) _hideObjectOnTouch->SetActive(false);
    OnTouchBegan.Raise();
}

void GameplayController::ContinueStroke(const Touch& touch) {
    const auto previous = _previousTouchPoints.find(touch.fingerId);
    // A finger that came down while touches were not being read has no starting point, so its
    // moves cut nothing.
    if (previous == _previousTouchPoints.end()) return;
    const Vec2 point = _view.ToWorld(touch.position);
    // The stored point stays put on a short move, so small moves add up. With a threshold of 0.1,
    // a move of 0.06 waits; another 0.06 the same way makes 0.12 and cuts the full length from the
    // old point.
    if (glm::distance(previous->second, point) <= _touchMoveDistance) return _eraserController->TestSoundPause();

    const Vec2 begin = std::exchange(previous->second, point);
    const bool hasErased = _eraserController->CreateLongHole(begin, point, _eraserHoleRadius, _segmentCount,
                                                             /*withEffect=*/true, /*byUser=*/true, /*needSound=*/true);
    if (hasErased && _tutorialController) _tutorialController->OnTouchDown();
}

void GameplayController::HandleRelease() {
    // The exchange reports one touch up per press, while the eraser is stopped on each release,
    // even one with no touch read before it.
    if (std::exchange(_hasMouseDown, false) && _tutorialController) _tutorialController->OnTouchUp();
    _eraserController->Stop();
    OnFingerLifted();
}

}  // namespace gobble::game
