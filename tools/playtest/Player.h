#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

namespace gobble::playtest {

/// Stands for the person who holds the phone: lets frames pass and acts through touches, keys and focus alone.
class Player {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kPatience = 60;  // seconds
    static constexpr float kDragSpeed = 9;   // world units a second

    /// Throws ExpectationFailed once the game has asked to quit.
    static void PassFrame();
    static void Wait(double seconds);
    /// False if the time runs out first.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);

    /// The first object of this name, or end of a path, that can be seen.
    static Ref<SceneObject> FindVisible(std::string_view path);
    /// Nothing if the object cannot be seen.
    static std::optional<Vec2> ScreenPointOf(const SceneObject& object);

    /// A level is running and uncovered, with its HUD up; its erasing may be locked.
    static bool IsLevelOpen();
    /// The same, with erasing on.
    static bool IsLevelInPlay();

    static void Tap(Vec2 screenPoint);
    /// Draws a line through points of the level's plane. The finger lifts early if the level goes away.
    static void Drag(std::span<const Vec2> worldPoints, float speed = kDragSpeed);
    static void Press(Key key);
    static void SetFocus(bool hasFocus);
};

}  // namespace gobble::playtest
