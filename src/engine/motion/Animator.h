#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace gobble {

struct AnimationSet;
struct AnimationState;
class AnimatedObject;

/// Plays one of the named states of an animation file on its object and the objects below it. Disabling it puts them
/// back as they were and returns to the default state. Where two animate the same thing, the outer one prevails.
class Animator final : public Component {
public:
    float speed = 1;  // 0 holds the pose

    Animator();
    ~Animator() override;

    /// Plays the state from its start; if the animator is off, once it is on. An unknown name is a logged error.
    void Play(const std::string& stateName);
    /// Empty if there is no state.
    std::string_view StateName() const;
    /// How many times the state's length has been played; it counts on past 1. With nothing to play it is 1.
    float NormalizedTime() const;

private:
    friend void InstallMotion();

    static void AdvanceAll();

    void OnCreate() override;
    void OnDisable() override;

    const AnimationState* State() const;
    void Enter(const AnimationState* state);
    void Advance();
    void Pose(const AnimationState& state, float time);
    void ReturnToRest();
    void RaiseEvents(const AnimationState& state, double from, double to);
    void Call(const std::string& method) const;

    Asset<AnimationSet> _animations;
    Clock _clock = Clock::Game;

    std::vector<AnimatedObject> _objects;    // one for each of the set's paths
    const AnimationState* _state = nullptr;  // in _animations; null for the default
    const AnimationState* _posed = nullptr;  // the state whose pose the objects show
    double _time = 0;
    int _entryCount = 0;  // tells when an event's method has changed the state

    SCENE_FIELDS(Animator, speed, _animations, _clock, Play)
};

}  // namespace gobble
