/*
 * Runs values towards their goals, one advance a frame. Start puts a State into the list that
 * Running returns, and that list owns it; a Tween handle holds only a weak pointer, through which
 * the chained setters write into the State. AdvanceAll moves the states in the order they were
 * started, then drops those that have ended. The functions that make tweens differ just in how
 * they read and write their value, and the starting value is read at the first apply, not when the
 * tween is made.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Log.h"

namespace gobble {
namespace {

// Frame lengths are rounded, so their sum can fall just short of a duration that they should fill.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

/// A tween's settings and how far it has come.
struct Tween::State {
    Ref<const Component> target;
    std::optional<Ref<const Tracked>> owner;
    std::function<void(float)> apply;
    Action onCompleted;
    float seconds = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    Clock clock = Clock::Game;
    int runs = 1;
    LoopMode loopMode = LoopMode::Restart;
    double elapsed = 0;
    bool hasEnded = false;

    // An absent owner sets no condition; one that was given and has since been destroyed ends the
    // tween, as a destroyed target does.
    bool IsRunning() const { return !hasEnded && target && (!owner || *owner); }

    // Runs count from 0, so the odd ones of a ping-pong go back: run 1 at fraction 0.25 shows the
    // ease at 0.75. Mirroring before easing makes the way back retrace the same curve.
    void Show(int64_t run, float fraction) const {
        const bool isReturning = loopMode == LoopMode::PingPong && run % 2 == 1;
        apply(Eased(ease, isReturning ? 1 - fraction : fraction));
    }

    void Advance() {
        elapsed += Time::Delta(clock);
        const double time = elapsed - delay;
        // Nothing is applied during the delay, which is what keeps the starting value unread until
        // then.
        if (time < -kTimeTolerance) return;

        // A duration of zero or less completes at once, even when repeated forever, and so never
        // reaches the division below.
        const bool isOver = seconds <= 0 || (runs != kForever && time + kTimeTolerance >= double{seconds} * runs);
        if (isOver) return Complete();
        // With 0.5 seconds a run, a time of 1.2 gives 2.4: run 2 at fraction 0.4. The tolerance
        // lets a slightly negative time through, and without the max its floor would be -1 and the
        // fraction almost 1, a flash of the goal.
        const double runsDone = std::max(time, 0.0) / seconds;
        Show(static_cast<int64_t>(runsDone), static_cast<float>(runsDone - std::floor(runsDone)));
    }

    void Complete() {
        // Lands exactly on the end of the last run. For a ping-pong of 2 runs that is run 1 at
        // fraction 1, mirrored to 0, so it finishes where it began.
        Show(std::max(runs, 1) - 1, 1);
        // The flag is set before the callback, which therefore already sees the tween as ended and
        // can start its successor. If apply killed the tween just now, the flag was set and the
        // callback is skipped.
        if (!std::exchange(hasEnded, true)) RunOnce(onCompleted);
    }
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Running() {
    static std::vector<std::shared_ptr<State>> running;
    return running;
}

Tween Tween::Start(const Component& target, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<State>();
    state->target = target;
    state->seconds = seconds;
    state->apply = std::move(apply);
    Running().push_back(state);
    return Tween(state);
}

void Tween::AdvanceAll() {
    // Tweens that callbacks add wait for the next frame.
    const size_t count = Running().size();
    // Goes by index because a callback may start a tween, and the push_back can move the vector's
    // storage. The State itself stays put on the heap.
    for (size_t i = 0; i < count; ++i) {
        State& state = *Running()[i];
        if (state.IsRunning() && !Guarded([&state] { state.Advance(); })) state.hasEnded = true;
    }
    // Erasing waits until the loop is over, since it would shift the indices. Until then an ended
    // tween is only a flag.
    std::erase_if(Running(), [](const auto& state) { return !state->IsRunning(); });
}

Tween Tween::Move(Ref<Transform> target, Vec3 position, float seconds) {
    return Property(
        *target, [target] { return target->Position(); }, [target](Vec3 value) { target->SetPosition(value); },
        position, seconds);
}

Tween Tween::MoveY(Ref<Transform> target, float y, float seconds) {
    // Reads x and z afresh at each call, so a MoveY and a MoveZ can run on one transform together.
    const auto set = [target](float value) {
        target->SetPosition({target->Position().x, value, target->Position().z});
    };
    return Property(
        *target, [target] { return target->Position().y; }, set, y, seconds);
}

Tween Tween::MoveZ(Ref<Transform> target, float z, float seconds) {
    const auto set = [target](float value) { target->SetPosition(Vec3(Vec2(target->Position()), value)); };
    return Property(
        *target, [target] { return target->Position().z; }, set, z, seconds);
}

Tween Tween::MoveLocal(Ref<Transform> target, Vec3 position, float seconds) {
    return Property(
        *target, [target] { return target->LocalPosition(); },
        [target](Vec3 value) { target->SetLocalPosition(value); }, position, seconds);
}

Tween Tween::MoveLocalY(Ref<Transform> target, float y, float seconds) {
    const auto set = [target](float value) {
        target->SetLocalPosition({target->LocalPosition().x, value, target->LocalPosition().z});
    };
    return Property(
        *target, [target] { return target->LocalPosition().y; }, set, y, seconds);
}

Tween Tween::Scale(Ref<Transform> target, Vec3 scale, float seconds) {
    return Property(
        *target, [target] { return target->LocalScale(); }, [target](Vec3 value) { target->SetLocalScale(value); },
        scale, seconds);
}

Tween Tween::Scale(Ref<Transform> target, float scale, float seconds) {
    return Scale(target, Vec3(scale), seconds);
}

Tween Tween::ScaleZ(Ref<Transform> target, float z, float seconds) {
    const auto set = [target](float value) { target->SetLocalScale(Vec3(Vec2(target->LocalScale()), value)); };
    return Property(
        *target, [target] { return target->LocalScale().z; }, set, z, seconds);
}

Tween Tween::Rotate(Ref<Transform> target, Quat rotation, float seconds) {
    // Does the work of Property with a slerp in place of the linear blend. The normalize stops
    // rounding from building up in the rotation.
    return Start(*target, seconds, [target, rotation, from = std::optional<Quat>()](float progress) mutable {
        if (!from) from = target->Rotation();
        target->SetRotation(glm::normalize(glm::slerp(*from, rotation, progress)));
    });
}

Tween Tween::Value(Ref<const Component> target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The getter returns the given number, so nothing is read from the target, which only decides
    // how long the tween lives.
    return Property(
        *target, [from] { return from; }, std::move(apply), to, seconds);
}

void Tween::KillAll(Ref<const Tracked> target) {
    for (const auto& state : Running()) {
        // Must come before the comparison, which dereferences the target: that of an ended tween
        // may be gone.
        if (!state->IsRunning()) continue;
        if (target == state->target || target == &state->target->GetObject()) state->hasEnded = true;
    }
}

Tween Tween::With(Ease ease) const {
    // Settings are read at every advance, so a change to a running tween counts from the next one.
    // The returned copy shares the same State.
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (const auto state = _state.lock()) state->delay = delaySeconds;
    return *this;
}

Tween Tween::On(Clock clock) const {
    if (const auto state = _state.lock()) state->clock = clock;
    return *this;
}

Tween Tween::Repeat(int runs, LoopMode mode) const {
    if (const auto state = _state.lock()) {
        state->runs = runs;
        state->loopMode = mode;
    }
    return *this;
}

Tween Tween::Then(Action onCompleted) const {
    // There is one callback per tween; a second Then replaces the first.
    if (const auto state = _state.lock()) state->onCompleted = std::move(onCompleted);
    return *this;
}

Tween Tween::Then(Ref<const Tracked> owner, Action onCompleted) const {
    if (const auto state = _state.lock()) state->owner = owner;
    return Then(std::move(onCompleted));
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->hasEnded = true;
}

}  // namespace gobble
