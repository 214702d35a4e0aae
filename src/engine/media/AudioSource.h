#pragma once

#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/Playback.h"
#include "engine/scene/Component.h"

namespace gobble {

/// Plays one clip, in real time and from no place in particular. It stops when it is disabled or deactivated.
class AudioSource final : public Component {
public:
    /// Goes on when paused, and otherwise starts from the beginning, even while playing. Ignored while inactive.
    void Play();
    void Pause() { _playback.Pause(); }
    void Stop() { _playback.Stop(); }

    /// Whether or not anything can be heard; false while paused.
    bool IsPlaying() const { return _playback.IsPlaying(); }

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// The speed: 2 is an octave higher and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    bool IsLooping() const { return _loop; }
    void SetLooping(bool isLooping);

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool isPaused) override { _playback.SetSuspended(isPaused); }

    void ApplySettings();

    Asset<AudioClip> _clip;
    Asset<AudioMixer> _mixer;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    detail::Playback _playback;

    SCENE_FIELDS(AudioSource, _clip, _mixer, _volume, _pitch, _loop)
};

}  // namespace gobble
