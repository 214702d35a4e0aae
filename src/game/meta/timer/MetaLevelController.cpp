#include "game/meta/timer/MetaLevelController.h"

#include <utility>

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
    _isStartPending = true;
    return SaveBoxLoader::Update(roundDown).displayLevelIndex;
}

void MetaLevelController::HandleLevelReady(int levelIndex) {
    if (ChallengeDataLoaderWrapper::IsChallengeInPlay()) return;  // it belongs to no meta level
    const int previous = std::exchange(MetaLevelNum, levelIndex / MetaLevelSize + 1);
    LevelProgress = levelIndex % MetaLevelSize + 1;
    // A scene missing from the build is passed over on loading, so a group can begin at its second or third level.
    const bool isGroupEntered = MetaLevelNum != previous || std::exchange(_isStartPending, false);
    if (LevelProgress == 1 || isGroupEntered) OnMetaLevelStarted.Raise(MetaLevelNum, levelIndex);
}

}  // namespace gobble::game
