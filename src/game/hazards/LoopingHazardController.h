#pragma once

#include <string>

#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

class LevelFlowController;

/// What the controllers of humming, buzzing and blowing hazards share: a looping sound that is silent while the level
/// is paused and never outlives the level.
class LoopingHazardController : public Component, public ILevelController {
public:
    void StopSounds();
    /// Only while something in the level makes the sound.
    void PlaySounds();

protected:
    /// Fetches the sound by name.
    void FetchSound(const std::string& name);
    /// The sound plays again from its start.
    void RestartSound();
    void FollowPauseAndResume();
    /// Also stops the sound.
    void StopFollowing();

private:
    virtual bool HasSoundSource() const = 0;
    void OnDestroy() final;

    Ref<AudioSource> _sound;
    Ref<LevelFlowController> _levelFlowController;  // once subscribed
};

}  // namespace gobble::game
