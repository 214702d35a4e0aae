#include "game/meta/challenge/ChallengeLevelFlow.h"

#include "game/level/LevelChange.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

bool ChallengeLevelFlow::TryComplete() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    const ChallengeLevelData& level = *ChallengeDataLoaderWrapper::LevelLaunched;
    HardLevelData& record = ChallengeDataLoaderWrapper::LoadByGameMode(level.index);
    const bool isFirstWin = record.LevelMode != ChallengeLevelIconModeId::Passed;
    record.SetMode(ChallengeLevelIconModeId::Passed);
    ChallengeDataLoaderWrapper::SaveByGameMode(record);
    if (isFirstWin) {
        const int reward = level.reward;
        SaveBoxLoader::Update([reward](SaveBox& save) { save.coins += reward; });
    }
    mox::Jot::Log(fmt::format("ChallengeLevelFlow won {} firstWin={}", level.name, isFirstWin));
    GameManager::Get<SoundController>()->Play("LevelUp");
    BackToMainLevel();
    return true;
}

bool ChallengeLevelFlow::TrySkip() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    BackToMainLevel();
    return true;
}

void ChallengeLevelFlow::BackToMainLevel() {
    ChallengeDataLoaderWrapper::LevelLaunched.reset();
    LevelChange::ToLevel(SaveBoxLoader::Load().displayLevelIndex);
}

}  // namespace gobble::game
