/*
 * Collects the controllers on and below its object and passes Initialize and Activate on to them
 * in list order. OnCreate must run before Set or Remove, as both go through _current.
 */
#include "game/shell/GameManager.h"

namespace gobble::game {

void GameManager::Set(IGameController& controller) {
    auto& controllers = _current->_controllers.items;
    if (std::find(controllers.begin(), controllers.end(), &controller) != controllers.end()) return;
    controllers.emplace_back(controller);
    controller.Initialize();
}

void GameManager::Remove(const IGameController& controller) {
    std::erase(_current->_controllers.items, &controller);
}

void GameManager::Initialize() {
    _controllers.CallEach(&IGameController::Initialize);
    // Comes after the loop, so a controller that throws leaves Initialized() false.
    _isInitialized = true;
}

void GameManager::Activate() {
    _controllers.CallEach(&IGameController::Activate);
}

void GameManager::OnCreate() {
    _current = this;
    _controllers.items = GetComponentsInChildren<IGameController>(Search::IncludeInactive);
}

}  // namespace gobble::game
