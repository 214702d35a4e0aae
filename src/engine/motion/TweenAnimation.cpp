/*
 * Plays the animation that a scene describes as a single tween of a number from 0 to 1, which Show
 * turns into offset, scale, rotation, color and alpha, touching only those that are set. The
 * values at rest come from an AnimatedObject that the animations of one object share, requested as
 * early as OnCreate.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/motion/AnimatedObject.h"

namespace gobble {
namespace {

template <class T>
T Between(const TweenEnds<T>& ends, const T& atRest, float progress) {
    // With from 0, no to and an alpha of 0.8 at rest, progress 0.5 gives 0.4.
    return LerpUnclamped(ends.from.value_or(atRest), ends.to.value_or(atRest), progress);
}

}  // namespace

void TweenAnimation::Play() {
    if (!IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
    // Set before Rewind, which otherwise would not show the start, and the object would keep its
    // old look through the delay.
    _hasPlayed = true;
    Rewind();
    _tween = Tween::Value(this, 0, 1, _seconds, [this](float progress) { Show(progress); })
                 .With(_ease)
                 .After(_delay)
                 .On(_clock)
                 .Repeat(_runs, _loopMode)
                 .Then([this] { OnCompleted.Raise(); });
}

void TweenAnimation::Rewind() {
    Stop();
    if (_hasPlayed) Show(0);
}

void TweenAnimation::Stop() {
    _tween.Kill();
}

void TweenAnimation::OnCreate() {
    Animated();
}

void TweenAnimation::OnEnable() {
    if (_playOnEnable) Restart();
}

void TweenAnimation::OnDisable() {
    // Without _playOnEnable the tween is left alone and runs on while disabled.
    if (_playOnEnable) Rewind();
}

const AnimatedObject& TweenAnimation::Animated() {
    if (_animated) return *_animated;
    // A sibling may have moved the object already, so only the first to ask sees it at rest.
    for (const Ref<TweenAnimation>& sibling : GetObject().GetComponents<TweenAnimation>()) {
        if (sibling->_animated) _animated = sibling->_animated;
    }
    if (!_animated) _animated = std::make_shared<AnimatedObject>(GetTransform());
    return *_animated;
}

void TweenAnimation::Show(float progress) {
    const AnimatedObject& object = Animated();
    if (_offset) object.SetOffset(Between(*_offset, Vec2(0), progress));
    if (_scale) object.SetScale(Between(*_scale, Vec2(1), progress));
    if (_rotation) object.SetRotation(Between(*_rotation, 0.0f, progress));
    if (_color) object.SetColor(Between(*_color, object.RestColor(), progress));
    if (_alpha) object.SetAlpha(Between(*_alpha, object.RestColor().a, progress));
}

}  // namespace gobble
