/*
 * AdvanceAll lets each active animator move its time on, pose its objects, raise the events it has
 * passed and go on to the next state, in that order. Posing and events can run other code that
 * enters a state or disables the animator. Enter counts up _entryCount, and a changed count makes
 * the steps that remain for the old state fall away. _posed names the state that the objects show,
 * so that ReturnToRest undoes exactly the tracks of that one.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/motion/AnimatedObject.h"
#include "engine/motion/AnimationSet.h"
#include "engine/scene/ComponentTypes.h"

namespace gobble {
namespace {

/// The animators that are alive, deepest first, so that an outer one has the last word.
std::multimap<int, Ref<Animator>, std::greater<>> animatorsByDepth;

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(const std::string& stateName) {
    const AnimationState* state = _animations ? _animations->Find(stateName) : nullptr;
    if (!state) return Log::Error("The animator of {} has no state '{}'", GetObject().Path(), stateName);
    Enter(state);
}

std::string_view Animator::StateName() const {
    return State() ? State()->name : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimationState* state = State();
    // Three seconds into a state of two gives 1.5.
    return state && state->seconds > 0 ? static_cast<float>(_time / state->seconds) : 1;
}

void Animator::AdvanceAll() {
    std::erase_if(animatorsByDepth, [](const auto& entry) { return !entry.second; });
    for (const auto& entry : animatorsByDepth) {
        Animator& animator = *entry.second;
        if (animator.IsActiveAndEnabled()) Guarded([&animator] { animator.Advance(); });
    }
}

void Animator::OnCreate() {
    if (!_animations) return;
    for (const std::string& path : _animations->paths) {
        const Ref<Transform> found = GetTransform().Find(path);
        if (!found) Log::Error("The animator of {} finds no object '{}'", GetObject().Path(), path);
        // A missing object gets an entry too, because tracks find their objects by index; Pose and
        // ReturnToRest pass over it. The rest pose is taken here, before any state has been posed.
        _objects.emplace_back(found);
    }
    // The depth is not looked up again, so a later change of parent leaves the order as it was.
    animatorsByDepth.emplace(DepthOf(GetTransform()), this);
}

void Animator::OnDisable() {
    ReturnToRest();
    // Also counts up _entryCount, which stops an Advance whose own track or event led here.
    Enter(nullptr);
}

const AnimationState* Animator::State() const {
    return _state || !_animations ? _state : _animations->Find(_animations->defaultState);
}

void Animator::Enter(const AnimationState* state) {
    _state = state;
    _time = 0;
    ++_entryCount;
}

void Animator::Advance() {
    const AnimationState* state = State();
    if (!state) return;

    const int entry = _entryCount;
    const double step = std::max(speed, 0.0f) * Time::Delta(_clock);
    // The events of this step lie between the old time and the new. A negative speed counts as 0,
    // so time does not run backwards.
    const double before = std::exchange(_time, _time + step);
    Pose(*state, static_cast<float>(state->loop ? std::fmod(_time, state->seconds) : _time));
    if (entry == _entryCount) RaiseEvents(*state, before, _time);
    // The time must be past the end, not just at it: RaiseEvents leaves out its upper bound, so an
    // event at the very end would otherwise be lost.
    if (entry == _entryCount && _time > state->seconds && !state->next.empty()) Play(state->next);
}

void Animator::Pose(const AnimationState& state, float time) {
    // The state before may have moved things that this one has no track for.
    if (_posed != &state) ReturnToRest();
    _posed = &state;
    for (const AnimationTrack& track : state.tracks) {
        const AnimatedObject& object = _objects[track.object];
        if (!object.Exists()) continue;
        if (track.offset) object.SetOffset(track.offset.Blended(time));
        if (track.scale) object.SetScale(track.scale.Blended(time));
        if (track.rotation) object.SetRotation(track.rotation.Blended(time));
        if (track.color) object.SetColor(track.color.Blended(time));
        // Has to follow the colour, which brings an alpha of its own and would overwrite this one.
        if (track.alpha) object.SetAlpha(track.alpha.Blended(time));
        if (track.sprite) object.SetSprite(track.sprite.Held(time));
        if (track.active) object.SetActive(track.active.Held(time));
        if (_posed != &state) return;  // the track has switched this animator off
    }
}

void Animator::ReturnToRest() {
    // Cleared before any object changes, so that a call that leads back here finds nothing more to
    // undo.
    const AnimationState* posed = std::exchange(_posed, nullptr);
    if (!posed) return;
    for (const AnimationTrack& track : posed->tracks) {
        const AnimatedObject& object = _objects[track.object];
        if (!object.Exists()) continue;
        if (track.offset) object.SetOffset(Vec2(0));
        if (track.scale) object.SetScale(Vec2(1));
        if (track.rotation) object.SetRotation(0);
        if (track.color) object.SetColor(object.RestColor());
        if (track.alpha) object.SetAlpha(object.RestColor().a);
        if (track.sprite) object.SetSprite(object.RestSprite());
        // The animator's own object stays as it is: switching that off is what may have led here.
        if (track.active && !object.Is(GetTransform())) object.SetActive(object.IsActiveAtRest());
    }
}

void Animator::RaiseEvents(const AnimationState& state, double from, double to) {
    const int entry = _entryCount;
    // One run early, for an event at the very end of a run is at the very start of the next.
    const int64_t firstRun = state.loop ? std::max<int64_t>(static_cast<int64_t>(from / state.seconds) - 1, 0) : 0;
    // With a state of 2 seconds and an event at 0.5, the step from 3.9 to 4.6 looks at runs 0 to
    // 2, thus at 0.5, 2.5 and 4.5, and raises the last.
    const int64_t lastRun = state.loop ? static_cast<int64_t>(to / state.seconds) : 0;
    for (int64_t run = firstRun; run <= lastRun; ++run) {
        for (const auto& event : state.events.keys) {
            const double moment = static_cast<double>(run) * state.seconds + event.time;
            // The start counts and the end does not, so an event on the border of two steps is
            // raised once, by the later one.
            if (moment < from || moment >= to) continue;
            Guarded([&] { Call(event.value); });
            if (entry != _entryCount) return;
        }
    }
}

// One component answers: the first that lists the method without an argument. One that lists it
// with an argument is passed over.
void Animator::Call(const std::string& method) const {
    for (const auto& component : GetObject().Components()) {
        const ComponentType* type = ComponentTypes::Of(*component);
        const BindableMethod* found = type ? type->FindMethod(method) : nullptr;
        if (found && !found->takesArgument) return found->withArgument({})(*component);
    }
    Log::Error("No component of {} lists the method '{}' that its animation calls", GetObject().Path(), method);
}

}  // namespace gobble
