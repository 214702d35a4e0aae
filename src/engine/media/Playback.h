#pragma once

#include <optional>

#include "engine/media/AudioOutput.h"

namespace gobble {

struct AudioClip;

namespace detail {

/// The progress through a clip. It is reckoned from the engine's real time and never asked of the device, so a run is
/// the same with or without sound; the output, if there is one, only follows.
class Playback {
public:
    void Configure(float gain, float pitch, bool isLooping);

    /// Goes on when paused, and otherwise starts from the beginning. A playback serves one clip all its life.
    void Play(const AudioClip& clip);
    void Pause();
    void Stop();

    /// Holds still while the game is suspended, without ceasing to count as playing.
    void SetSuspended(bool isSuspended);

    bool IsPlaying() const;
    /// Seconds into the clip.
    double Position() const;

private:
    enum class State { Stopped, Running, Paused, Suspended };

    /// Fixes the present position, from which the next stretch is reckoned.
    void Mark();
    void Enter(State state);

    State _state = State::Stopped;
    double _length = 0;
    double _markedPosition = 0;
    double _markedTime = 0;
    float _gain = 1;
    float _pitch = 1;
    bool _isLooping = false;
    std::optional<Voice> _voice;
};

}  // namespace detail

}  // namespace gobble
