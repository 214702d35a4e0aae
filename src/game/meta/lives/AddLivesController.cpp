/*
 * Opens when a level becomes ready with no lives left, and holds that level until it is closed.
 * Events from LivesController drive it: level ready may open it, an update of the lives decides
 * whether the close button shows, and a full set hides the restore button. An ad reward goes back
 * as RestoreAllLives, after which the popup closes itself.
 */
#include "game/meta/lives/AddLivesController.h"

#include "game/level/LevelFlowController.h"
#include "game/meta/lives/LivesController.h"
#include "game/meta/lives/LivesWidgets.h"
#include "game/services/AdWrapper.h"
#include "game/services/GameEvents.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void AddLivesController::Initialize() {
    ScreenController::Initialize();
    // With lives off nothing is subscribed and _lives stays null, which RefreshButtons allows for.
    if (!GameConfig().LivesEnabled) return;
    _levelFlow = GameManager::Get<LevelFlowController>();
    _lives = GameManager::Get<LivesController>();
    _lives->OnLevelReady.Subscribe(this, [this](int left, int) {
        if (left <= 0) Show();
    });
    _lives->OnLivesUpdated.Subscribe(this, [this](int, int, bool) { RefreshButtons(); });
    _lives->OnLifeRestored.Subscribe(this, [this](int left, int total, bool) {
        if (left >= total) _restoreButton->SetActive(false);
    });
    RefreshButtons();
}

void AddLivesController::Show() {
    if (std::exchange(_active, true)) return;
    _view->Show();
    _livesInfoWidget->ShowNoLivesLeft();
    _restoreButton->SetActive(true);
    RefreshButtons();
    if (_levelFlow) _levelFlow->HoldLevel(*this);
    CallAfter(
        _initSoundDelay,
        [] {
            GameManager::Get<SoundController>()->Play("NoEnought");
            Report(LivesEventId::no_lives_show);
        },
        Clock::Real);
}

void AddLivesController::Hide() {
    // Together with the check in Show, this pairs each HoldLevel with one ReleaseLevel.
    if (!std::exchange(_active, false)) return;
    CancelCalls();
    if (_levelFlow) _levelFlow->ReleaseLevel(*this);
    _view->Hide();
}

void AddLivesController::GetLivesByAds() {
    const auto onReward = [this](bool isRewarded) {
        if (!isRewarded || !_active) return;
        _lives->RestoreAllLives();
        _closeButton->SetActive(false);
        _restoreButton->SetActive(false);
        Report(LivesEventId::restore_lives_with_ads);
        CallAfter(
            _autoCloseDelay,
            [this] {
                _restoreButton->SetActive(true);
                Hide();
            },
            Clock::Real);
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onReward).ShowReward(RewardPlace::HeartBar);
}

void AddLivesController::RefreshButtons() {
    // At 0 lives the button is hidden; the first life to return, from the ad or the countdown,
    // brings it back through OnLivesUpdated.
    _closeButton->SetActive(_lives && _lives->LivesLeft > 0);
}

void AddLivesController::Report(LivesEventId eventId) {
    const int levelNum = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
    // The enum value's own name becomes the event name, so renaming a value changes what analytics
    // receives.
    velora::Velora::Analytics().TrackEvent(LivesEvent(std::string(EnumName(eventId)), levelNum));
}

}  // namespace gobble::game
