/*
 * Computes the position from a marked position and time plus the real time elapsed since, scaled
 * by pitch. Changes of state go through Enter, which marks first and then makes the voice follow.
 */
#include "engine/media/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/media/AudioClip.h"
#include "engine/scene/Time.h"

namespace gobble::detail {

void Playback::Configure(float gain, float pitch, bool isLooping) {
    // Settles the time so far at the old pitch: 4 s at pitch 1 and then 1 s at pitch 2 make 6 s,
    // not 10.
    Mark();
    _gain = std::max(gain, 0.0f);
    _pitch = std::max(pitch, 0.0f);
    _isLooping = isLooping;
    if (_voice) _voice->Configure(_gain, _pitch, _isLooping);
}

void Playback::Play(const AudioClip& clip) {
    if (clip.seconds <= 0) return;
    if (_state != State::Paused) Stop();
    _length = clip.seconds;
    if (clip.buffer && !_voice) _voice.emplace(clip.buffer).Configure(_gain, _pitch, _isLooping);
    Enter(State::Running);
}

void Playback::Pause() {
    if (IsPlaying()) Enter(State::Paused);
}

void Playback::Stop() {
    Enter(State::Stopped);
    // Comes after Enter, whose Mark would overwrite the zero.
    _markedPosition = 0;
}

void Playback::SetSuspended(bool isSuspended) {
    if (isSuspended && IsPlaying()) Enter(State::Suspended);
    if (!isSuspended && _state == State::Suspended) Enter(State::Running);
}

bool Playback::IsPlaying() const {
    return _state == State::Suspended || (_state == State::Running && Position() < _length);
}

double Playback::Position() const {
    if (_state != State::Running) return _markedPosition;
    const double position = _markedPosition + (Time::Now(Clock::Real) - _markedTime) * _pitch;
    return _isLooping ? std::fmod(position, _length) : std::min(position, _length);
}

void Playback::Mark() {
    // A clip that has run out is still Running until marked; stopping it here keeps a later switch
    // to looping from reviving it.
    const bool hasEnded = _state == State::Running && !IsPlaying();
    _markedPosition = Position();
    _markedTime = Time::Now(Clock::Real);
    if (hasEnded) _state = State::Stopped;
}

void Playback::Enter(State state) {
    // Must precede the change of state, because Position advances only while Running.
    Mark();
    _state = state;
    if (!_voice) return;
    if (state == State::Running) {
        _voice->PlayFrom(static_cast<float>(_markedPosition));
    } else {
        _voice->Stop();
    }
}

}  // namespace gobble::detail
