/*
 * Switches between two figures each time the object is enabled; without a ball controller, or
 * without couples, the hero is shown.
 */
#include "game/screens/LevelFigure.h"

#include "engine/scene/SceneObject.h"
#include "game/balls/BallController.h"
#include "game/level/LevelControlManager.h"

namespace gobble::game {

void LevelFigure::OnEnable() {
    const Ref<BallController> balls = LevelControlManager::Get<BallController>();
    const bool isCouples = balls && balls->HasCouples();
    _heroFigure->SetActive(!isCouples);
    _coupleFigure->SetActive(isCouples);
}

}  // namespace gobble::game
