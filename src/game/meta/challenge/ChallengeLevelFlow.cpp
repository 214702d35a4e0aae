/*
 * Ends a challenge level by win, continue or skip, and names it for the caption. Every public
 * method first asks whether the scene in play is the launched challenge, and the launched level
 * tells which stored record and reward belong to it. A win and the step to the menu leave that
 * launched level set, while a skip clears it before the main level loads.
 */
#include "game/meta/challenge/ChallengeLevelFlow.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelControlManager.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/menu/MenuPopupController.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/InGameController.h"
#include "game/screens/LobbyController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

bool ChallengeLevelFlow::TryComplete() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    const ChallengeLevelData& level = *ChallengeDataLoaderWrapper::LevelLaunched;
    HardLevelData& record = ChallengeDataLoaderWrapper::LoadByGameMode(level.index);
    // Has to be read before SetMode: the record is a reference into the cache, so afterwards the
    // mode would already be Passed and the reward would never be paid.
    const bool isFirstWin = record.LevelMode != ChallengeLevelIconModeId::Passed;
    record.SetMode(ChallengeLevelIconModeId::Passed);
    // The record and its reward reach the disk together, so that a quit in between can neither lose nor repeat it.
    ChallengeDataLoaderWrapper::StageByGameMode(record);
    // With a reward of 50, the first win pays 50 and a repeated one pays 0; the save is still
    // updated then, and the win screen shows 0.
    const int reward = isFirstWin ? level.reward : 0;
    SaveBoxLoader::Update([reward](SaveBox& save) { save.coins = ClampedSum(save.coins, reward); });
    mox::Jot::Log(fmt::format("ChallengeLevelFlow won {} firstWin={}", level.name, isFirstWin));
    GameManager::Get<SoundController>()->Play("LevelUp");
    LevelControlManager::DeactivateAllControllers();
    UIManager::Get<InGameController>()->Hide();
    UIManager::Get<LobbyController>()->Hide();
    UIManager::Get<DebriefingController>()->SetReward(reward).Show();
    return true;
}

bool ChallengeLevelFlow::TryContinue() {
    if (!ChallengeDataLoaderWrapper::IsChallengeInPlay()) return false;
    // The won level waits behind the menu, as one that was left does, until the menu loads the next.
    UIManager::Get<MenuPopupController>()->SetMainTab(MainMenuTabId::Challenge, /*showInactiveTabs=*/true);
    LevelChange::ToMenu();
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
    // Cleared first, so that the level loaded next no longer counts as a challenge. After this the
    // ByGameMode calls have no set to choose and would throw.
    ChallengeDataLoaderWrapper::LevelLaunched.reset();
    LevelChange::ToLevel(SaveBoxLoader::Load().displayLevelIndex);
}

}  // namespace gobble::game
