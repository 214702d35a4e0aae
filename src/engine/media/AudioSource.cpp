/*
 * Combines its own settings with the mixer's gain and passes them to the playback, which keeps the
 * time and state.
 */
#include "engine/media/AudioSource.h"

namespace gobble {

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // The playback starts out with its own defaults, so the stored fields must reach it before it
    // starts.
    ApplySettings();
    _playback.Play(*_clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLooping(bool isLooping) {
    _loop = isLooping;
    ApplySettings();
}

void AudioSource::OnCreate() {
    if (_mixer) _mixer->OnVolumeChanged.Subscribe(this, &AudioSource::ApplySettings);
}

void AudioSource::ApplySettings() {
    _playback.Configure(_volume * (_mixer ? _mixer->Gain() : 1.0f), _pitch, _loop);
}

}  // namespace gobble
