#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// Plays the sound effects: the audio sources below it, by the names of their objects.
class SoundController final : public BaseGameController {
public:
    Asset<AudioMixer> SoundMixer;

    void Initialize() override;

    /// Logs an error and returns nothing for an unknown name.
    Ref<AudioSource> GetSound(std::string_view nameSound) const;
    void Play(std::string_view nameSound);
    void Stop(std::string_view nameSound);
    void StopAll();

    /// The player's switch. Silenced sounds still play.
    void SetAudible(bool isAudible);

private:
    std::vector<Ref<AudioSource>> _soundsList;

    SCENE_FIELDS(SoundController, SoundMixer)
};

/// Plays the music tracks below it, one at a time.
class MusicController final : public BaseGameController {
public:
    Asset<AudioMixer> MusicMixer;

    void Initialize() override;

    /// A track that is playing already goes on undisturbed.
    void Play(std::string_view nameMusic);
    /// The next track in turn.
    void Play();
    void Stop(std::string_view nameMusic);
    void StopAll();

    void SetAudible(bool isAudible);

private:
    Ref<AudioSource> GetMusic(std::string_view nameMusic) const;

    std::vector<Ref<AudioSource>> _musicList;
    size_t _indexCurrentMusic = 0;

    SCENE_FIELDS(MusicController, MusicMixer)
};

/// Sounds that stand in for each other.
struct LoopSoundData {
    std::string GroupName;
    std::vector<Ref<SceneObject>> Sounds;
    int Index = 0;  // the next one to play

    RECORD_FIELDS(LoopSoundData, GroupName, Sounds, Index)
};

/// Plays the sounds of a group in turn.
class LoopSoundController final : public BaseGameController {
public:
    /// Returns the object that was played; nothing for an unknown or empty group.
    Ref<SceneObject> PlayNextSound(std::string_view groupName);

private:
    std::vector<LoopSoundData> _loopSoundData;

    SCENE_FIELDS(LoopSoundController, _loopSoundData)
};

}  // namespace gobble::game
