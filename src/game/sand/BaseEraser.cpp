#include "game/sand/BaseEraser.h"

#include "game/level/LevelControlManager.h"
#include "game/sand/SandController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr int kIdleFramesWithSound = 15;

}  // namespace

void BaseEraser::Initialize() {
    _sandController = LevelControlManager::Get<SandController>();
    if (const auto sounds = GameManager::Get<SoundController>()) _soundErasure = sounds->GetSound("Erasure");
}

void BaseEraser::TestSoundPause() {
    if (++_countNoMoveFrames > kIdleFramesWithSound && IsSoundPlaying()) _soundErasure->Pause();
}

void BaseEraser::StopSound() {
    if (_soundErasure) _soundErasure->Stop();
}

bool BaseEraser::ClipSand() {
    return _sandController->Clip(*this, clipType);
}

bool BaseEraser::IsSoundPlaying() const {
    return _soundErasure && _soundErasure->IsPlaying();
}

void BaseEraser::KeepSoundPlaying() {
    if (!_soundErasure || _soundErasure->IsPlaying()) return;
    _soundErasure->Play();
    ResetIdleFrames();
}

}  // namespace gobble::game
