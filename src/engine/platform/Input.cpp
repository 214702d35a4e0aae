/*
 * Collects raw input between frames and shows the game a picture that stays fixed for one frame.
 * The `InputQueue` calls write to `next` and to the touch tracker, while the `Input` readers look
 * only at `current` and the tracker's list of touches. `Deliver` is the step between them, so
 * nothing queued becomes visible until it runs. All of it shares one static state without a lock,
 * so queueing, delivering and reading must not overlap on different threads.
 */
#include "engine/platform/Input.h"

#include <bitset>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/platform/TouchTracker.h"

namespace gobble {
namespace {

// The mouse goes through the same path as the fingers, so a finger reported under this number
// would be taken for the mouse.
constexpr std::int64_t kMouseContact = std::numeric_limits<std::int64_t>::min();

// The names must be in lower case, because `KeyNamed` lowers its input before comparing.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"space", Key::Space},         {"enter", Key::Enter}, {"escape", Key::Escape},
    {"backspace", Key::Backspace}, {"tab", Key::Tab},     {"left", Key::Left},
    {"right", Key::Right},         {"up", Key::Up},       {"down", Key::Down},
};

using KeySet = std::bitset<static_cast<std::size_t>(Key::Down) + 1>;

/// Everything but the touches, as of one frame.
struct Controls {
    KeySet held;
    // A key tapped between two frames is in both `pressed` and `released` but not in `held`.
    KeySet pressed;
    KeySet released;
    float wheel = 0.0f;
    Vec2 pointer{0.0f, 0.0f};
    bool hasFocus = true;
};

/// What this frame shows, and what is gathering for the next.
struct InputState {
    TouchTracker tracker;
    Controls current;
    Controls next;
    // Every change is kept in order, so a loss and return of focus within one frame are both
    // reported.
    std::vector<bool> focusChanges;
};

InputState& State() {
    static InputState state;
    return state;
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

const Touch* FirstTouch() {
    const std::span<const Touch> touches = Input::Touches();
    return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = Strings::ToLower(name);
    if (lower.size() == 1) {
        const char c = lower.front();
        // The cast relies on the values of `Key`: "R" becomes 'r', which is 114 and so `Key::R`.
        // Any other single character falls through to the table and finds nothing.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<Key>(c);
    }
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == lower) return key;
    }
    return std::nullopt;
}

std::vector<bool> InputQueue::Deliver() {
    InputState& state = State();
    state.tracker.BeginFrame();
    // What was held, the pointer and the focus carry over in `next`; the presses, releases and
    // wheel are cleared below, or they would be reported again in the next frame.
    state.current = state.next;
    state.next.pressed.reset();
    state.next.released.reset();
    state.next.wheel = 0.0f;
    // The tracker may lag behind the raw input: after a press at x = 10 and a move to x = 30 in
    // one gap, the pointer shows 10 now and 30 in the next frame.
    if (const Touch* first = FirstTouch()) state.current.pointer = first->position;
    return std::exchange(state.focusChanges, {});
}

std::span<const Touch> Input::Touches() {
    return State().tracker.Touches();
}

Vec2 Input::PointerPosition() {
    return State().current.pointer;
}

bool Input::IsPointerHeld() {
    return FirstTouch() && !FirstTouch()->IsLifted();
}

bool Input::WasPointerPressed() {
    // A second finger that lands while the first is still listed reports no press here.
    return FirstTouch() && FirstTouch()->phase == TouchPhase::Began;
}

bool Input::WasPointerReleased() {
    return FirstTouch() && FirstTouch()->IsLifted();
}

float Input::WheelDelta() {
    return State().current.wheel;
}

bool Input::IsKeyHeld(Key key) {
    return State().current.held.test(Index(key));
}

bool Input::WasKeyPressed(Key key) {
    return State().current.pressed.test(Index(key));
}

bool Input::WasKeyReleased(Key key) {
    return State().current.released.test(Index(key));
}

bool Input::HasFocus() {
    return State().current.hasFocus;
}

void InputQueue::FingerDown(std::int64_t contact, Vec2 position) {
    State().tracker.Press(contact, position);
    State().next.pointer = position;
}

void InputQueue::FingerMove(std::int64_t contact, Vec2 position) {
    State().tracker.Move(contact, position);
    State().next.pointer = position;
}

void InputQueue::FingerUp(std::int64_t contact, Vec2 position) {
    State().tracker.Release(contact, position);
    State().next.pointer = position;
}

void InputQueue::MouseDown(Vec2 position) {
    FingerDown(kMouseContact, position);
}

void InputQueue::MouseMove(Vec2 position) {
    FingerMove(kMouseContact, position);
}

void InputQueue::MouseUp(Vec2 position) {
    FingerUp(kMouseContact, position);
}

void InputQueue::Wheel(float notches) {
    State().next.wheel += notches;
}

void InputQueue::KeyDown(Key key) {
    Controls& next = State().next;
    if (next.held.test(Index(key))) return;  // the keyboard's auto-repeat
    next.held.set(Index(key));
    next.pressed.set(Index(key));
}

void InputQueue::KeyUp(Key key) {
    Controls& next = State().next;
    // Losing focus has already released the held keys, so the real key-up that may follow must not
    // count as a second release.
    if (!next.held.test(Index(key))) return;
    next.held.reset(Index(key));
    next.released.set(Index(key));
}

void InputQueue::Focus(bool hasFocus) {
    InputState& state = State();
    if (std::exchange(state.next.hasFocus, hasFocus) == hasFocus) return;
    state.focusChanges.push_back(hasFocus);
    if (hasFocus) return;
    state.tracker.CancelAll();
    // Keys still held join the releases already queued, and `held` ends up empty.
    state.next.released |= std::exchange(state.next.held, {});
}

}  // namespace gobble
