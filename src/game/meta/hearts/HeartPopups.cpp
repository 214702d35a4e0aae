// The three popups that cost a heart: leaving, resetting and replaying a level.
#include "game/level/LevelChange.h"
#include "game/meta/hearts/AddHeartPopupController.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/hearts/HeartCostScreen.h"
#include "game/meta/hearts/ReplayController.h"
#include "game/screens/ExitLevelController.h"
#include "game/screens/ResetLevelController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

void ShowInterstitialAfterHeart() {
    GameManager::Get<AdWrapper>()->ShowInterstitial(InterPlace::LoseHeartOnRestart, nullptr);
}

}  // namespace

void HeartCostScreen::Initialize() {
    ScreenController::Initialize();
    // The bar ignores Show until this has set it up.
    HeartBar->Initialize();
}

void HeartCostScreen::Show() {
    HeartBar->Show();
    Active = true;
    _view->Show();
}

void HeartCostScreen::Hide() {
    _view->Hide();
    Active = false;
}

void ExitLevelController::OnExitButtonClick() {
    // Clearing the flag in the same test lets only the first tap pay and leave.
    if (!std::exchange(Active, false)) return;
    HeartBar->AddHeart(-kPrice, HeartBar::SpendReason);
    LevelChange::ToMenu(ShowInterstitialAfterHeart);
}

void ResetLevelController::Initialize() {
    HeartCostScreen::Initialize();
    _addHeartPopup = UIManager::Get<AddHeartPopupController>();
}

void ResetLevelController::OnResetButtonClick() {
    if (!Active) return;
    const int hearts = SaveBoxLoader::Load().hearts;
    if (hearts <= 0) {
        // With no callback the popup pays the reward into this bar and closes itself. Active stays
        // true, so the player can then tap reset again.
        _addHeartPopup->OnClose(nullptr).SetData(*HeartBar, hearts).Show();
        return;
    }
    Active = false;
    HeartBar->AddHeart(-kPrice, HeartBar::SpendReason);
    ShowInterstitialAfterHeart();
    LevelChange::ToLastScene();
}

void ReplayController::Show() {
    // A second call while the screen is open must not take another heart.
    if (std::exchange(Active, true)) return;
    // Loads the stored count first. AddHeart writes back the bar's own count, so a stale one would
    // overwrite the record.
    HeartBar->Show();
    HeartBar->AddHeart(-kPrice, HeartBar::SpendReason);
    _view->Show();
    GameManager::Get<SoundController>()->Play("NoEnought");
}

void ReplayController::Hide() {
    // Drops a reload still waiting from OfferHearts.
    CancelCalls();
    _view->Hide();
    Active = false;
}

void ReplayController::OnReplayButtonClick() {
    if (!Active) return;
    // Show has already taken the heart, so this tests what is left: opening with 1 heart leaves 0
    // and leads to the offer, while with 2 the level reloads at no further cost.
    if (SaveBoxLoader::Load().hearts <= 0) return OfferHearts();
    Reload();
}

void ReplayController::OnCloseButtonClick() {
    if (!std::exchange(Active, false)) return;
    LevelChange::ToMenu();
}

void ReplayController::Reload() {
    if (!std::exchange(Active, false)) return;
    LevelChange::ToLastScene();
}

// A refusal only closes the popup and leaves this screen usable. A reward is added to the bar, and
// the reload follows after _reloadDelay.
void ReplayController::OfferHearts() {
    const auto onClose = [this](bool isRewarded) {
        const Ref<AddHeartPopupController> popup = UIManager::Get<AddHeartPopupController>();
        if (!isRewarded) return popup->Hide();
        // Blocks both buttons during the wait.
        Active = false;
        HeartBar->AddHeart(HeartBar->HeartCountReward, HeartBar::RewardReason);
        CallAfter(
            _reloadDelay,
            [this] {
                // Reload returns at once while Active is false.
                Active = true;
                UIManager::Get<AddHeartPopupController>()->Hide();
                Reload();
            },
            Clock::Real);
    };
    UIManager::Get<AddHeartPopupController>()->OnClose(onClose).SetData(*HeartBar, HeartBar->HeartCount()).Show();
}

}  // namespace gobble::game
