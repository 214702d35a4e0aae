#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace gobble {

/// What a repeated tween does at the end of a run: start over, or come back the way it went.
enum class LoopMode { Restart, PingPong };
ENUM_NAMES(LoopMode, Restart, PingPong)

/// A handle to a value that moves to a goal over time; the tween runs on when the handle is dropped.
///
///     Tween::Scale(GetTransform(), 1.4f, 0.5f).With(Ease::OutBack).InRealTime().Then(this, [this] { Blast(); });
///
/// A tween moves after the components' OnFrame, never inside the call that makes it, and starts from the value that it
/// finds when its delay is over. Of two on the same value the later prevails. It goes on while its target is inactive,
/// and ends without its callback when the target or the owner is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    /// An empty handle, on which every call does nothing. So does the handle of a tween that has ended.
    Tween() = default;

    /// These three move in the world. The one-axis forms leave the other axes to others.
    static Tween Move(Ref<Transform> target, Vec3 position, float seconds);
    static Tween MoveY(Ref<Transform> target, float y, float seconds);
    static Tween MoveZ(Ref<Transform> target, float z, float seconds);
    static Tween MoveLocal(Ref<Transform> target, Vec3 position, float seconds);
    static Tween MoveLocalY(Ref<Transform> target, float y, float seconds);

    static Tween Scale(Ref<Transform> target, Vec3 scale, float seconds);
    static Tween Scale(Ref<Transform> target, float scale, float seconds);
    static Tween ScaleZ(Ref<Transform> target, float z, float seconds);

    /// Turns the shortest way to a rotation in the world.
    static Tween Rotate(Ref<Transform> target, Quat rotation, float seconds);

    /// These two take anything with GetColor and SetColor: a renderer, an image, a text.
    template <class T>
    static Tween Tint(T& target, Color color, float seconds) {
        return Property<Color>(
            target, [&target] { return target.GetColor(); }, [&target](Color value) { target.SetColor(value); }, color,
            seconds);
    }
    template <class T>
    static Tween Fade(T& target, float alpha, float seconds) {
        return Property<float>(
            target, [&target] { return target.GetColor().a; },
            [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, seconds);
    }

    /// Hands a number to `apply` in every frame, for as long as the target lives.
    static Tween Value(Ref<const Component> target, float from, float to, float seconds,
                       std::function<void(float)> apply);

    /// Ends the tweens of a component, or of all the components of an object, where they are and without callbacks.
    /// Those of position, scale and rotation belong to the transform.
    static void KillAll(Ref<const Tracked> target);

    /// Without this the ease is kDefaultEase.
    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    Tween On(Clock clock) const;
    Tween InRealTime() const { return On(Clock::Real); }
    /// `runs` counts each way of a ping-pong, and may be kForever.
    Tween Repeat(int runs, LoopMode mode = LoopMode::Restart) const;
    /// Calls back once the last run has reached its end. The callback may use the target.
    Tween Then(Action onCompleted) const;
    /// The same, and the tween also ends with `owner`, so that the callback may capture it.
    Tween Then(Ref<const Tracked> owner, Action onCompleted) const;

    bool IsRunning() const;
    /// Ends it where it is, without its callback.
    void Kill() const;

private:
    friend void InstallMotion();

    struct State;

    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    /// `apply` is given the eased progress.
    static Tween Start(const Component& target, float seconds, std::function<void(float)> apply);
    static std::vector<std::shared_ptr<State>>& Running();
    static void AdvanceAll();

    template <class T, class Get, class Set>
    static Tween Property(const Component& target, Get get, Set set, T goal, float seconds) {
        return Start(target, seconds, [get, set, goal, from = std::optional<T>()](float progress) mutable {
            if (!from) from = get();
            set(progress == 1 ? goal : LerpUnclamped(*from, goal, progress));
        });
    }

    std::weak_ptr<State> _state;
};

}  // namespace gobble
