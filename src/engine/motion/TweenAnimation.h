#pragma once

#include <optional>
#include <string>

#include "engine/motion/Tween.h"

namespace gobble {

class AnimatedObject;

/// The two ends of an animated value. One that is left out is the object at rest, as its scene describes it.
template <class T>
struct TweenEnds {
    std::optional<T> from;
    std::optional<T> to;

    RECORD_FIELDS(TweenEnds, from, to)
};

/// A tween of its own object that is set up in a scene file, and that code finds by its id.
class TweenAnimation final : public Component {
public:
    std::string id;
    Event<> OnCompleted;

    /// Starts it unless it is playing.
    void Play();
    /// Jumps to the start and plays.
    void Restart();
    /// Jumps to the start and stays there. Does nothing before the first play.
    void Rewind();
    /// Stays where it is.
    void Stop();
    bool IsPlaying() const { return _tween.IsRunning(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const AnimatedObject& Animated();
    void Show(float progress);

    std::optional<TweenEnds<Vec2>> _offset;
    std::optional<TweenEnds<Vec2>> _scale;
    std::optional<TweenEnds<float>> _rotation;
    std::optional<TweenEnds<Color>> _color;
    std::optional<TweenEnds<float>> _alpha;
    float _seconds = 1;
    float _delay = 0;
    Ease _ease = kDefaultEase;
    int _runs = 1;
    LoopMode _loopMode = LoopMode::Restart;
    Clock _clock = Clock::Game;
    bool _playOnEnable = false;

    Tween _tween;
    bool _hasPlayed = false;
    std::shared_ptr<const AnimatedObject> _animated;  // shared by the animations of one object

    SCENE_FIELDS(TweenAnimation, id, OnCompleted, _offset, _scale, _rotation, _color, _alpha, _seconds, _delay, _ease,
                 _runs, _loopMode, _clock, _playOnEnable, Play, Restart, Rewind, Stop)
};

}  // namespace gobble
