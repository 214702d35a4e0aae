#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Assets.h"

namespace gobble {

class Sprite;
struct ReadContext;

/// A value that changes with time. Before the first key and after the last it stands still.
template <class T>
struct Keyframes {
    /// The value at one moment, and the ease that leads to it.
    struct Key {
        float time;
        Ease ease;
        T value;
    };

    std::vector<Key> keys;  // in order of time; none if the value is not animated

    explicit operator bool() const { return !keys.empty(); }

    /// For a value that jumps from key to key.
    const T& Held(float time) const {
        const auto next = NextKey(time);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    T Blended(float time) const {
        const auto next = NextKey(time);
        if (next == keys.begin() || next == keys.end()) return Held(time);
        const Key& last = *(next - 1);
        return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

private:
    auto NextKey(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

/// What one state does to one object.
struct AnimationTrack {
    size_t object = 0;  // an index into AnimationSet::paths
    Keyframes<Vec2> offset;
    Keyframes<Vec2> scale;
    Keyframes<float> rotation;
    Keyframes<Color> color;
    Keyframes<float> alpha;
    Keyframes<Asset<Sprite>> sprite;
    Keyframes<bool> active;

    RECORD_FIELDS(AnimationTrack, offset, scale, rotation, color, alpha, sprite, active)
};

/// One named animation.
struct AnimationState {
    std::string name;
    float seconds = 0;
    bool loop = false;
    std::string next;
    std::vector<AnimationTrack> tracks;
    Keyframes<std::string> events;  // names of methods
};

/// The states that an Animator can play, as an animation file describes them.
struct AnimationSet {
    std::vector<AnimationState> states;
    std::string defaultState;
    std::vector<std::string> paths;  // of every animated object, from the animator's own

    /// Null if there is none of that name.
    const AnimationState* Find(std::string_view name) const;

    void ReadFrom(const DataNode& node, const ReadContext& context);
};

}  // namespace gobble
