/*
 * Ties one sound to the pause and resume events of the level. A derived controller fetches the
 * sound, plays it and then follows the events, and StopFollowing undoes this.
 */
#include "game/hazards/LoopingHazardController.h"

#include "engine/media/AudioSource.h"
#include "game/level/LevelFlowController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {

void LoopingHazardController::StopSounds() {
    if (_sound) _sound->Stop();
}

void LoopingHazardController::PlaySounds() {
    // Resuming does not start a sound again that is already playing.
    if (_sound && HasSoundSource() && !_sound->IsPlaying()) _sound->Play();
}

void LoopingHazardController::FetchSound(const std::string& name) {
    _sound = GameManager::Get<SoundController>()->GetSound(name);
}

void LoopingHazardController::RestartSound() {
    StopSounds();
    PlaySounds();
}

void LoopingHazardController::FollowPauseAndResume() {
    // The stored controller also marks the subscription, so a repeated call does not subscribe
    // twice.
    if (_levelFlowController) return;
    _levelFlowController = GameManager::Get<LevelFlowController>();
    _levelFlowController->OnLevelPause.Subscribe(this, [this] { StopSounds(); });
    _levelFlowController->OnLevelResume.Subscribe(this, [this] { PlaySounds(); });
}

void LoopingHazardController::StopFollowing() {
    StopSounds();
    // Emptying the field first makes a second call, as from OnDestroy after Deactivate, harmless
    // to the events.
    if (const Ref<LevelFlowController> flow = std::exchange(_levelFlowController, nullptr)) {
        flow->OnLevelPause.Unsubscribe(this);
        flow->OnLevelResume.Unsubscribe(this);
    }
}

// The sound belongs to the boot scene: a level that is unloaded in the midst of play must not leave it running.
void LoopingHazardController::OnDestroy() {
    StopFollowing();
}

}  // namespace gobble::game
