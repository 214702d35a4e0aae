/*
 * Runs the two popups that sell a continuation for coins. The base class holds the level while
 * shown, checks the balance and takes the price, then hands over to OnPaid. After paying, the fail
 * popup reloads the last scene, while the time popup merely hides and so releases the level. If
 * the coins do not suffice, a second popup offers more, and ShowEarnedBalance updates the bar.
 */
#include "game/screens/CoinContinueScreens.h"

#include "game/level/LevelChange.h"
#include "game/level/LevelFlowController.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/screens/ExitLevelController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

// Real seconds in which the player sees the coins go.
constexpr float kReloadDelay = 0.5f;
constexpr float kCloseDelay = 1;

}  // namespace

void CoinContinueScreen::Show() {
    GameManager::Get<LevelFlowController>()->HoldLevel(*this);
    CashBar->SetValue(SaveBoxLoader::Load().coins).Show(true);
    _view->Show();
    Active = true;
}

void CoinContinueScreen::Hide() {
    // Drops the delayed step that OnPaid may have queued, so it cannot act on a closed screen.
    CancelCalls();
    GameManager::Get<LevelFlowController>()->ReleaseLevel(*this);
    _view->Hide();
    Active = false;
}

void CoinContinueScreen::OnContinueButtonClick() {
    if (!Active) return;
    SaveBox save = SaveBoxLoader::Load();
    // A balance of exactly 100 is enough. With less, Active stays set, so the player can press
    // again after earning coins.
    if (save.coins < kPrice) return OfferCoins();

    // Cleared before paying, so a second tap during the delay cannot charge twice.
    Active = false;
    save.coins -= kPrice;
    SaveBoxLoader::Write(save);
    CashBar->SetUpdateValueTo(save.coins);
    OnPaid();
}

void CoinContinueScreen::AskToExit() {
    UIManager::Get<ExitLevelController>()->Show();
}

void CoinContinueScreen::OfferCoins() {
    const auto onClose = [this](bool isRewarded) {
        // Loads the save again, because the balance read before the popup opened lacks the reward.
        if (isRewarded) ShowEarnedBalance(SaveBoxLoader::Load().coins);
    };
    UIManager::Get<AddCoinsPopupController>()->OnClose(onClose).SetData("Want More Coins?", "Not Enough Coins").Show();
}

void FailContinueController::OnPaid() {
    GameManager::Get<SoundController>()->Play("TakeTarget");
    CallAfter(kReloadDelay, LevelChange::ToLastScene, Clock::Real);
}

void FailContinueController::ShowEarnedBalance(int coins) {
    CashBar->SetValue(coins).Show(true);
}

void TimeOverController::Hide() {
    // The base releases the level first, so listeners to EventClose find it no longer held. The
    // event follows every Hide, paid or not.
    CoinContinueScreen::Hide();
    EventClose.Raise();
}

void TimeOverController::OnPaid() {
    GameManager::Get<SoundController>()->Play("Money");
    CallAfter(
        kCloseDelay, [this] { Hide(); }, Clock::Real);
}

void TimeOverController::ShowEarnedBalance(int coins) {
    CashBar->SetUpdateValueTo(coins);
}

}  // namespace gobble::game
