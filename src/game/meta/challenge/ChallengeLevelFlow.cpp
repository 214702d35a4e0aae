#include "game/meta/challenge/ChallengeLevelFlow.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelCompleteController.h"
#include "game/level/LevelControlManager.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/screens/InGameController.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr float kWinReactionSeconds = 1.5f;  // the level's own celebration, before the fade

}  // namespace

bool ChallengeLevelFlow::TryComplete() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    const ChallengeLevelData& level = *ChallengeDataLoaderWrapper::LevelLaunched;
    HardLevelData& record = ChallengeDataLoaderWrapper::LoadByGameMode(level.index);
    const bool isFirstWin = record.LevelMode != ChallengeLevelIconModeId::Passed;
    record.SetMode(ChallengeLevelIconModeId::Passed);
    // The record and its reward reach the disk together, so that a quit in between can neither lose nor repeat it.
    ChallengeDataLoaderWrapper::StageByGameMode(record);
    const int reward = isFirstWin ? level.reward : 0;
    SaveBoxLoader::Update([reward](SaveBox& save) { save.coins += reward; });
    mox::Jot::Log(fmt::format("ChallengeLevelFlow won {} firstWin={}", level.name, isFirstWin));
    GameManager::Get<SoundController>()->Play("LevelUp");
    LevelControlManager::DeactivateAllControllers();
    UIManager::Get<InGameController>()->Hide();
    Delay::Second(*GameManager::Get<LevelCompleteController>(), kWinReactionSeconds, BackToMainLevel);
    return true;
}

bool ChallengeLevelFlow::TrySkip() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    BackToMainLevel();
    return true;
}

std::string ChallengeLevelFlow::Caption() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return {};
    const ChallengeLevelData& level = *ChallengeDataLoaderWrapper::LevelLaunched;
    return fmt::format("{} {}", level.ChallengeId == ChallengeId::EpicLevel ? "Epic" : "Hard", level.index + 1);
}

void ChallengeLevelFlow::BackToMainLevel() {
    ChallengeDataLoaderWrapper::LevelLaunched.reset();
    LevelChange::ToLevel(SaveBoxLoader::Load().displayLevelIndex);
}

}  // namespace gobble::game
