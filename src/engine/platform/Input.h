#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gobble {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;  // the lowest number that was free when the finger came down
    Vec2 position{0.0f, 0.0f};
    Vec2 delta{0.0f, 0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Letters and digits have the value of their lower-case ASCII character.
// clang-format off
enum class Key {
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down,
};
// clang-format on

/// "R", "7", "Space", "Escape", "Left" and so on, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

/// What the player's fingers and keys do in this frame. It changes only at the start of a frame.
class Input {
public:
    /// Oldest first. The mouse is a touch while its button is down. A touch is listed for the last time in the frame
    /// in which it is lifted.
    static std::span<const Touch> Touches();

    /// The primary pointer is the first touch, or the hovering mouse when nothing touches.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// In notches; positive away from the player.
    static float WheelDelta();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// Of the window alone; `Engine::HasFocus` is also false while something covers the game.
    static bool HasFocus();
};

/// Where the window, playtest and tests put raw input; `Input` shows it from the next frame on. A finger takes one
/// step a frame, so a press, a move and a release queued together are seen as Began, Moved and Ended.
class InputQueue {
public:
    /// `contact` is any number that tells the fingers apart while they are down.
    static void FingerDown(std::int64_t contact, Vec2 position);
    static void FingerMove(std::int64_t contact, Vec2 position);
    static void FingerUp(std::int64_t contact, Vec2 position);

    static void MouseDown(Vec2 position);
    /// With the button up or down.
    static void MouseMove(Vec2 position);
    static void MouseUp(Vec2 position);
    static void Wheel(float notches);

    static void KeyDown(Key key);
    static void KeyUp(Key key);

    /// Losing focus cancels every touch and releases every key. Components hear of it through their focus hook.
    static void Focus(bool hasFocus);

private:
    friend void InstallPlatform();

    /// Starts the next frame of `Input`; returns the changes of focus since the last one.
    static std::vector<bool> Deliver();
};

}  // namespace gobble
