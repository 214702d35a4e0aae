/*
 * Cuts circles and capsules out of the sand and follows each cut with its side effects. The shape
 * is built first, then Cut applies it, plays or pauses effects by whether sand was hit, and passes
 * the user's points to the solution recorder. The controllers looked up in Initialize are
 * optional, except where a cut asks for particles.
 */
#include "game/sand/EraserController.h"

#include "game/level/LevelControlManager.h"
#include "game/sand/EraserEffectSystem.h"
#include "game/sand/GameplayController.h"
#include "game/solution/SolutionController.h"

namespace gobble::game {

void EraserController::Initialize() {
    BaseEraser::Initialize();
    StopSound();
    _gameplayController = LevelControlManager::Get<GameplayController>();
    if (_gameplayController) SetHoleRadius(_gameplayController->EraserHoleRadius());
    _solutionController = LevelControlManager::Get<SolutionController>();
    _eraserEffectSystem = GetComponent<EraserEffectSystem>();
    if (_eraserEffectSystem) _eraserEffectSystem->Initialize();
}

void EraserController::Activate() {
    Active = true;
    ResetIdleFrames();
    StopSound();
}

void EraserController::Deactivate() {
    Active = false;
    ResetIdleFrames();
    StopSound();
}

void EraserController::CreateHole(Vec2 center, float radius, int segmentCount, bool withEffect, bool byUser,
                                  bool needSound) {
    BuildCircle(center, radius, segmentCount);
    Cut(center, withEffect, byUser, needSound);
}

bool EraserController::CreateLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount, bool withEffect,
                                      bool byUser, bool needSound) {
    BuildCapsule(begin, end, radius, segmentCount);
    // The far end stands for the whole capsule, so particles and the recorded point follow the
    // finger.
    return Cut(end, withEffect, byUser, needSound);
}

bool EraserController::CreateGuidedLongHole(Vec2 begin, Vec2 end, float radius, int segmentCount) {
    return CreateLongHole(begin, end, radius, segmentCount, /*withEffect=*/true, /*byUser=*/false, /*needSound=*/true);
}

void EraserController::Stop() {
    if (_solutionController) _solutionController->RecordAndShowNextTrack();
    BaseEraser::Stop();
}

bool EraserController::Cut(Vec2 position, bool withEffect, bool byUser, bool needSound) {
    const bool hasErased = ClipSand();
    if (withEffect && hasErased) PlayEffects(position, needSound);
    if (withEffect && !hasErased) TestSoundPause();
    // Recorded whether or not sand was hit, so a stroke through empty space still leaves its
    // points.
    if (byUser && _solutionController) _solutionController->RecordNewTrackPosition(position);
    return hasErased;
}

void EraserController::PlayEffects(Vec2 position, bool needSound) {
    // With a step of 2 the counter reaches 1, 2, then 3, so the third erase plays and resets it;
    // with 0 each one plays. The counter stands still while particles are switched off.
    if (_needEraserEffect && ++_currentEraseEffectStep > _eraseEffectStep) {
        _eraserEffectSystem->PlayEffect({position, 0});
        _currentEraseEffectStep = 0;
    }
    if (needSound) KeepSoundPlaying();
}

}  // namespace gobble::game
