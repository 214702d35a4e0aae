#include "game/sand/GameplayController.h"

namespace gobble::game {

void GameplayController::Initialize() {}

void GameplayController::Activate() {
    Active = true;
}

void GameplayController::Deactivate() {
    Active = false;
}

void GameplayController::LockTouch(bool isLock) {
    Active = !isLock;
}

void GameplayController::OnFrame() {}

}  // namespace gobble::game
