/*
 * Follows each finger from press to lift as one Press record. What lies under it is looked up when
 * it goes down, and later calls for that press go to the same objects wherever the finger is by
 * then; only moves and the final click check test the screen again. A press may turn into a drag
 * once, which rules out a click. The mouse comes after the touches and adds moves without a finger
 * and the wheel.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/HitTest.h"

namespace gobble::detail {
namespace {

// A share rather than a pixel count, so a tap allows the same slip at any resolution: 12 pixels on
// a screen 1000 high.
constexpr float kDragThreshold = 0.012f;  // of the screen's height

template <class Handler>
std::vector<Ref<Handler>> EnabledHandlers(const Ref<SceneObject>& object) {
    // Callers may pass a receiver that was not found; Send then does nothing.
    if (!object) return {};
    std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsEnabled(); });
    return handlers;
}

/// The object itself or its nearest ancestor that has any of the handlers.
template <class... Handlers>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
    // One enabled handler of any of the types ends the climb. Past the root the result is null.
    while (object && (EnabledHandlers<Handlers>(object).empty() && ...)) {
        const Ref<Transform> parent = object->GetTransform().Parent();
        object = parent ? &parent->GetObject() : nullptr;
    }
    return object;
}

template <class Handler, class... Params, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Params...), const Args&... args) {
    // The list is complete before the first call, so a handler that adds or removes components
    // does not change what is looped over.
    for (const Ref<Handler>& handler : EnabledHandlers<Handler>(object)) {
        Guarded([&] { (*handler.*method)(args...); });
    }
}

// Expects null or an object found by Receiver<IScrollHandler>, as it takes the component for
// granted.
bool CanScroll(const Ref<SceneObject>& object) {
    return object && object->IsActiveInHierarchy() && object->GetComponent<IScrollHandler>()->CanScroll();
}

void SendMove(const PointerEvent& event) {
    if (event.delta == Vec2(0)) return;
    Send(Receiver<IPointerMoveHandler>(HitTest::UiAt(event.position)), &IPointerMoveHandler::OnPointerMove, event);
}

}  // namespace

void PointerRouter::RouteFrame() {
    for (const Touch& touch : Input::Touches()) Route(touch);
    RouteMouse();
}

void PointerRouter::Route(const Touch& touch) {
    const PointerEvent event{touch.fingerId, touch.position, touch.delta};
    if (touch.phase == TouchPhase::Began) {
        _presses[touch.fingerId] = Begin(event);
        return;
    }
    const auto press = _presses.find(touch.fingerId);
    // A finger whose start was not seen has no press to continue.
    if (press == _presses.end()) return;
    SendMove(event);
    // Runs before End, so a finger that passes the threshold in the very frame it lifts ends as a
    // drag and not as a click.
    Continue(press->second, event);
    if (!touch.IsLifted()) return;
    End(press->second, event, touch.phase == TouchPhase::Cancelled);
    _presses.erase(press);
}

void PointerRouter::RouteMouse() {
    const Vec2 position = Input::PointerPosition();
    // Stored in every frame, also while touches are down, so the first move after them does not
    // jump.
    const Vec2 delta = position - std::exchange(_lastPointer, position);
    // With touches present, Route has already sent the moves.
    if (Input::Touches().empty()) SendMove({.position = position, .delta = delta});
    if (Input::WheelDelta() == 0) return;
    const Ref<SceneObject> scrollable = Receiver<IScrollHandler>(HitTest::UiAt(position));
    if (CanScroll(scrollable)) Send(scrollable, &IScrollHandler::OnWheel, Input::WheelDelta());
}

PointerRouter::Press PointerRouter::Begin(const PointerEvent& event) {
    const Ref<SceneObject> hit = HitTest::ObjectAt(event.position);
    Press press{.start = event.position,
                .held = Receiver<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit),
                .clickable = Receiver<IPointerClickHandler>(hit),
                .scrollable = Receiver<IScrollHandler>(hit)};
    // The held object may have only an up or a click handler, in which case nobody is called here.
    Send(press.held, &IPointerDownHandler::OnPointerDown, event);
    return press;
}

void PointerRouter::Continue(Press& press, const PointerEvent& event) {
    const bool hasTravelled = glm::distance(event.position, press.start) > kDragThreshold * Screen::Height();
    // Measured in a straight line from the start, so a finger that wanders back may still click.
    // If nothing can scroll yet, the test is repeated next frame.
    if (!press.isDragging && hasTravelled && CanScroll(press.scrollable)) {
        press.isDragging = true;
        // Emptying `held` as it is told ensures that it hears of the end only once.
        Send(std::exchange(press.held, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    if (press.isDragging) Send(press.scrollable, &IScrollHandler::OnDrag, event);
}

void PointerRouter::End(Press& press, const PointerEvent& event, bool isCancelled) {
    if (press.isDragging) return Send(press.scrollable, &IScrollHandler::OnDragEnd);
    // Decided before OnPointerUp is sent, because that handler may hide or move what is under the
    // finger.
    const bool isClick = !isCancelled && press.clickable &&
                         press.clickable == Receiver<IPointerClickHandler>(HitTest::ObjectAt(event.position));
    Send(press.held, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) Send(press.clickable, &IPointerClickHandler::OnPointerClick, event);
}

}  // namespace gobble::detail
