/*
 * Collects the screens, runs their two setup phases and gives static access to them through
 * Current.
 */
#include "game/shell/UIManager.h"

#include "engine/render/Camera.h"
#include "game/screens/TransitionController.h"

namespace gobble::game {

Ref<Camera> UIManager::GetCamera() {
    return Current->UICamera;
}

void UIManager::HideAll() {
    for (const Ref<IControllerUI>& controller : Current->_controllers.items) {
        if (!controller.As<TransitionController>()) controller->Hide();
    }
}

void UIManager::Initialize() {
    // Current and the list are set before the screens initialise, so a screen may already look up
    // another one through Get.
    Current = this;
    _controllers.items = GetComponentsInChildren<IControllerUI>(Search::IncludeInactive);
    _controllers.CallEach(&IControllerUI::Initialize);
}

void UIManager::Activate() {
    _controllers.CallEach(&IControllerUI::Activate);
}

}  // namespace gobble::game
