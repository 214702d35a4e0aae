#pragma once

#include <map>

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace gobble::detail {

/// Turns each frame's touches into calls of the pointer interfaces.
class PointerRouter {
public:
    void RouteFrame();

private:
    /// What one finger went down on.
    struct Press {
        Vec2 start{0.0f};
        Ref<SceneObject> held;  // is owed an OnPointerUp
        Ref<SceneObject> clickable;
        Ref<SceneObject> scrollable;
        bool isDragging = false;
    };

    static Press Begin(const PointerEvent& event);
    static void Continue(Press& press, const PointerEvent& event);
    static void End(Press& press, const PointerEvent& event, bool isCancelled);

    void Route(const Touch& touch);
    void RouteMouse();

    std::map<int, Press> _presses;  // by finger
    Vec2 _lastPointer{0.0f};
};

}  // namespace gobble::detail
