#include "game/meta/timer/MetaLevelController.h"

#include "game/level/LevelFlowController.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"

namespace gobble::game {

void MetaLevelController::Initialize() {
    GameManager::Get<LevelFlowController>()->OnLevelReady.Subscribe(this, &MetaLevelController::HandleLevelReady);
}

int MetaLevelController::UpdateCurrentLevelIndex() {
    const auto roundDown = [](SaveBox& save) { save.displayLevelIndex -= save.displayLevelIndex % MetaLevelSize; };
    return SaveBoxLoader::Update(roundDown).displayLevelIndex;
}

void MetaLevelController::HandleLevelReady(int levelIndex) {
    if (ChallengeDataLoaderWrapper::IsChallengeInPlay()) return;  // it belongs to no meta level
    MetaLevelNum = levelIndex / MetaLevelSize + 1;
    LevelProgress = levelIndex % MetaLevelSize + 1;
    if (LevelProgress == 1) OnMetaLevelStarted.Raise(MetaLevelNum, levelIndex);
}

}  // namespace gobble::game
