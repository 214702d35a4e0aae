#include "game/level/WinAnimationController.h"

#include "game/characters/CharacterController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/shell/GameManager.h"

namespace gobble::game {

void WinAnimationController::ShowWinAnimation(BaseSoftCharacter& /*character*/) {
    if (LevelControlManager::Get<CharacterController>()->IsLevelFail()) return;
    GameManager::Get<LevelFlowController>()->CompleteLevel();
}

}  // namespace gobble::game
