/*
 * Leads from a win to the next level. CompleteLevel saves the result, then either moves on at once
 * in an automatic test or goes through the rating, the win screen and the ad. SaveResults has to
 * come first, as it sets _winLevelNumber, which the later steps read. A challenge may take over
 * both the win and the step to the next level, and the code here then does nothing more.
 */
#include "game/level/LevelCompleteController.h"

#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelContexts.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelData.h"
#include "game/meta/challenge/ChallengeLevelFlow.h"
#include "game/meta/timer/MetaLevelController.h"
#include "game/screens/DebriefingController.h"
#include "game/screens/FailController.h"
#include "game/screens/InGameController.h"
#include "game/screens/LobbyController.h"
#include "game/screens/RateUsPopupController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "game/solution/SolutionController.h"
#include "velora/analytics/LevelEvents.h"
#include "velora/core/AppStoreService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

constexpr int kLeastStarsForReview = 4;

bool EndsTimedMetaLevel() {
    // With the timer off, the meta controller isn't asked at all.
    return GameConfig().TimerEnabled && GameManager::Get<MetaLevelController>()->CheckIfNeedDebriefing();
}

}  // namespace

void LevelCompleteController::CompleteLevel() {
    if (ChallengeLevelFlow::TryComplete()) return;
    SaveResults();
    if (GameConfig().AutoTest == 0) {
        CongratsAndShowPopUps();
    } else if (GameConfig().RepeatLevel) {
        ReloadCurrentLevel();
    } else {
        LoadNextLevel();
    }
}

void LevelCompleteController::CongratsAndShowPopUps() {
    GameManager::Get<SoundController>()->Play(EndsTimedMetaLevel() ? "Fanfare_1" : "LevelUp");
    // The rating comes up after one level number only; other wins go straight on.
    if (GameConfig().RateLevelNumber != _winLevelNumber) return ShowDebriefingAndAd();

    const Ref<RateUsPopupController> popup = UIManager::Get<RateUsPopupController>();
    const auto goOn = [this, popup](int stars) {
        // Four stars bring up the store's dialog and three don't, but either answer closes the
        // popup and goes on.
        if (stars >= kLeastStarsForReview) velora::Velora::AppStore().ShowRateUsDialog(*this);
        popup->Hide();
        ShowDebriefingAndAd();
    };
    popup->OnOver(goOn).Show();
}

void LevelCompleteController::LoadNextLevel() {
    if (ChallengeLevelFlow::TryContinue()) return;
    // The number counts from 1 and the index from 0, so the win of index 4 has number 5, which is
    // also the index to load next.
    LevelControlManager::Get<FairPathsLevelController>()->UnloadCurrentLevelAndLoadNew(_winLevelNumber);
}

void LevelCompleteController::ReloadCurrentLevel() {
    LevelControlManager::Get<FairPathsLevelController>()->ReloadCurrentScene();
}

void LevelCompleteController::SaveResults() {
    // Read once, before the update below moves the saved index on.
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    _winLevelNumber = LevelNumberOf(index);

    // A reference into the loader's cache, so later readers see these changes without another
    // read.
    LevelData& level = LevelDataLoader::LoadLevelByIndex(index);
    level.SolutionLaunched = false;
    level.SetMode(LevelModeId::Passed);
    LevelDataLoader::SaveLevel(level);

    SolutionController::NeedShowSolution = false;
    UIManager::Get<FailController>()->ClearFailsCount();
    // This also sets _isOver in FairPathsLevelController, so that its delayed OpenLobby can't show
    // the lobby again once it is hidden below.
    LevelControlManager::DeactivateAllControllers();
    UIManager::Get<InGameController>()->Hide();
    UIManager::Get<LobbyController>()->Hide();

    SaveBoxLoader::Update([index](SaveBox& save) { save.displayLevelIndex = NextLevelIndex(index); });
    velora::Velora::Analytics().TrackEvent(
        velora::LevelCompleteEvent(LevelContextOf(_winLevelNumber), 0, std::nullopt));
}

// With the win screen up, it is the screen that leads on, while the ad may be running.
void LevelCompleteController::ShowDebriefingAndAd() {
    const ScrapeToSnackConfig& config = GameConfig();
    // With the timer on, DebriefingEnabled has no say. A cross promotion that is due brings the
    // win screen up in either case.
    _needDebriefing = (config.TimerEnabled ? EndsTimedMetaLevel() : config.DebriefingEnabled) ||
                      DebriefingController::IsCrossPromoDue(_winLevelNumber);
    if (_needDebriefing) UIManager::Get<DebriefingController>()->Show();

    const auto goOn = [this](bool /*wasAsked*/) {
        // Reads the member when the ad is over, so the flag has to be settled before the ad
        // starts.
        if (!_needDebriefing) LoadNextLevel();
    };
    // If ads start at level 3, the win of level 2 goes on at once.
    if (_winLevelNumber >= config.AdsFirstLevelNumber) {
        GameManager::Get<AdWrapper>()->ShowInterstitial(InterPlace::LevelBetween, goOn);
    } else {
        goOn(false);
    }
}

}  // namespace gobble::game
