/*
 * Each frame the first touch is turned into holes: a finger coming down cuts a circle, and each
 * long enough move cuts a capsule from the last cut point to the new one. Both go through Cut,
 * which clips the sand and then either plays the effects or lets the sound pause. Active gates the
 * touches, while _stroke ties the moves to the finger that began them. Initialize must run first,
 * as it takes the camera that ReadTouch needs.
 */
#include "game/sand/GameplayEraser2.h"

#include "engine/motion/ParticleEffect.h"
#include "game/level/LevelControlManager.h"
#include "game/level/TutorialController.h"
#include "game/sand/TouchUtility.h"
#include "game/shell/GameSettings.h"
#include "game/shell/HapticHelper.h"
#include "game/shell/ScrapeToSnackConfig.h"

namespace gobble::game {

void GameplayEraser2::Initialize() {
    BaseEraser::Initialize();
    _view.TakeMainCamera();
    SetHoleRadius(_eraserHoleRadius);
    _tutorialController = LevelControlManager::Get<TutorialController>();
    _hapticDelay = GameConfig().EraserHapticDelay;
}

void GameplayEraser2::Activate() {
    Active = true;
    ResetIdleFrames();
    // Starts the haptic rhythm afresh, so the first pulse comes after a full _hapticDelay of cuts.
    _eraseCount = 0;
    if (_tutorialController) _tutorialController->Activate();
}

void GameplayEraser2::Deactivate() {
    Active = false;
    if (_tutorialController) _tutorialController->Deactivate();
    StopSound();
}

void GameplayEraser2::CreateHole(Vec2 center, float radius, int segmentCount, bool withEffect) {
    BuildCircle(center, radius, segmentCount);
    Cut(center, withEffect);
}

bool GameplayEraser2::CreateLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount, bool withEffect) {
    BuildCapsule(begin, end, radius, segmentCount);
    return Cut(end, withEffect);
}

bool GameplayEraser2::CreateGuidedLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) {
    return CreateLongHole(begin, end, radius, segmentCount, /*withEffect=*/true);
}

void GameplayEraser2::LockTouch(bool isLock) {
    Active = !isLock;
    // A finger still down must come down again before it cuts, as a move without a stroke is
    // ignored.
    _stroke.reset();
}

void GameplayEraser2::OnFrame() {
    if (Active && !IsSolutionMode && TouchUtility::Enabled && TouchUtility::TouchCount() > 0)
        ReadTouch(TouchUtility::GetTouch(0));
    // The release is handled even while erasing is off, because OnFingerLifted is what ends
    // solution mode.
    if (!Input::WasPointerReleased()) return;
    _stroke.reset();
    Stop();
    OnFingerLifted();
}

void GameplayEraser2::ReadTouch(const Touch& touch) {
    const Vec2 point = _view.ToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
        _stroke = Stroke{touch.fingerId, point};
        CreateHole(point, _eraserHoleRadius, _segmentCount, /*withEffect=*/true);
    } else if (touch.phase == TouchPhase::Moved && _stroke && _stroke->fingerId == touch.fingerId) {
        ContinueStroke(point);
    }
}

void GameplayEraser2::ContinueStroke(Vec2 point) {
    // A short move leaves the stored point alone, so slow drags add up: at a threshold of 0.1, two
    // steps of 0.06 the same way cut once, over 0.12.
    if (glm::distance(_stroke->point, point) <= _touchMoveDistance) return CountIdleFrame();
    const Vec2 begin = std::exchange(_stroke->point, point);
    const bool hasErased = CreateLongHole(begin, point, _eraserHoleRadius, _segmentCount, /*withEffect=*/true);
    if (hasErased && _tutorialController) _tutorialController->OnTouchDown();
}

bool GameplayEraser2::Cut(Vec2 position, bool withEffect) {
    const bool hasErased = ClipSand();
    if (withEffect && hasErased) PlayEffects(position);
    if (withEffect && !hasErased) CountIdleFrame();
    return hasErased;
}

void GameplayEraser2::PlayEffects(Vec2 position) {
    if (_eraserEffect) {
        const Ref<ParticleEffect> effect = Instantiate(*_eraserEffect, GetTransform());
        effect->GetTransform().SetPosition({position, 0});
        effect->GetTransform().SetRotation(Quat());
        effect->Play();
    }
    PlayHaptic();
    KeepSoundPlaying();
}

void GameplayEraser2::PlayHaptic() {
    // Testing the delay first keeps zero out of the modulo; with a delay of 3, cuts 3, 6 and 9
    // pulse.
    if (_hapticDelay <= 0 || ++_eraseCount % _hapticDelay != 0) return;
    HapticHelper::PlayPreset(GameSettings::IsIOSPlatform ? HapticPreset::SoftImpact : HapticPreset::LightImpact);
}

void GameplayEraser2::CountIdleFrame() {
    if (IsSoundPlaying()) TestSoundPause();
}

}  // namespace gobble::game
