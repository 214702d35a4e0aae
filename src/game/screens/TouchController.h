#pragma once

#include <functional>

#include "engine/ui/PointerEvents.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// An invisible panel that hands the pointer's doings to callbacks.
class TouchPanel final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerMoveHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;

    void OnTouchDown(Callback callback) { _callbackDown = std::move(callback); }
    void OnTouchUp(Callback callback) { _callbackUp = std::move(callback); }
    void OnTouchMove(Callback callback) { _callbackMove = std::move(callback); }
    void ClearAllCallbacks();

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;

private:
    Callback _callbackDown;
    Callback _callbackUp;
    Callback _callbackMove;

    SCENE_FIELDS(TouchPanel)
};

/// While it is shown, reports the touches on the panel that is its first child, in screen pixels.
class TouchController final : public Component, public IControllerUI {
public:
    static inline Event<Vec2> EventOnTouchDown;
    static inline Event<Vec2> EventOnTouchUp;
    static inline Event<Vec2> EventOnTouchMove;  // only while a touch is down

    void Initialize() override;
    void Activate() override {}
    void Show() override { _view->Show(); }
    void Hide() override { _view->Hide(); }

private:
    void OnFrame() override;

    Ref<TouchPanel> _view;
    bool _hasTouchDown = false;

    SCENE_FIELDS(TouchController)
};

}  // namespace gobble::game
