#pragma once

#include "game/shell/Controllers.h"

namespace gobble {
class Camera;
}

namespace gobble::game {

/// Holds the screens: the UI controllers on its object and below it.
class UIManager final : public Component {
public:
    static inline Ref<UIManager> Current;

    Ref<Camera> UICamera;

    template <class T>
    static Ref<T> Get() {
        return Current ? Current->_controllers.Find<T>() : nullptr;
    }

    static Ref<Camera> GetCamera();
    /// Hides every screen but the fade, which may be covering a change of scene.
    static void HideAll();

    void Initialize();
    void Activate();

private:
    ControllerList<IControllerUI> _controllers;

    SCENE_FIELDS(UIManager, UICamera)
};

}  // namespace gobble::game
