#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace gobble {

/// Answers what lies under a screen point, and where on the screen an object can be touched.
class HitTest {
public:
    /// The front-most object of any canvas that catches a touch at this point.
    static Ref<SceneObject> UiAt(Vec2 point);
    /// The same or, behind all canvases, the object of the nearest collider.
    static Ref<SceneObject> ObjectAt(Vec2 point);

    static bool IsOverUi(Vec2 point) { return static_cast<bool>(UiAt(point)); }
    /// For the primary pointer.
    static bool IsPointerOverUi();

    /// The middle of its rectangle or, for an object of the world, where the main camera sees it.
    static Vec2 ScreenPointOf(const SceneObject& object);
    /// A point at which a touch lands on the object or on something below it in the hierarchy; for a label or an icon,
    /// on the control that it is part of. Nothing when it is hidden, clipped, covered or off the screen.
    static std::optional<Vec2> TouchPointOf(const SceneObject& object);
};

}  // namespace gobble
