#pragma once

#include "engine/core/Math.h"

// A touch goes to the front-most thing under it, and from there up to the first object with a component that handles
// it. That thing is a graphic, a handler's own RectTransform or, behind all canvases, a collider in the world.

namespace gobble {

/// A finger or the mouse, in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the previous frame
};

/// The common root of the interfaces below.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

/// Hears of a press.
class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the end of a press that began on it: lifted anywhere, cancelled or turned into a drag, even if the object
/// has been hidden meanwhile.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears of a pointer that moves over it, pressed or not.
class IPointerMoveHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerMove(const PointerEvent& event) = 0;
};

/// Hears of a press that began and was lifted on it.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Takes over a press that has travelled too far to be a tap, and hears of the wheel.
class IScrollHandler : public virtual IPointerHandler {
public:
    /// While this is false, presses stay with what they began on.
    virtual bool CanScroll() const = 0;
    /// Called in every frame of the drag, also when the finger rests.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnWheel(float notches) = 0;
};

}  // namespace gobble
