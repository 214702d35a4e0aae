/*
 * Presents a win, counts the reward into the coin bar and leads on to the next level. SetReward
 * must come before Show, which uses the amount up and starts two independent timed chains: the
 * coin flight and the automatic move onward. The button and the timer both end in
 * OnContinueButtonClick, where Active lets only the first through. Lock cancels whatever is still
 * pending, and Hide starts with it.
 */
#include "game/screens/DebriefingController.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/level/LevelCompleteController.h"
#include "game/meta/challenge/ChallengeLevelFlow.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "game/meta/promo/CrossPromo.h"
#include "game/screens/LobbyController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr int kFlyingCoins = 100;
constexpr float kCoinsDelaySeconds = 1;       // real time, once the stars are in
constexpr float kBalanceDelaySeconds = 0.5f;  // after the coins set off

}  // namespace

bool DebriefingController::IsCrossPromoDue(int levelNumber) {
    const ScrapeToSnackConfig& config = GameConfig();
    if (config.ShowCrossPromo < 1 || levelNumber < config.ShowCrossPromo) return false;
    const int sinceFirst = levelNumber - config.ShowCrossPromo;
    // With a first level of 5 and an interval of 3, levels 5, 8 and 11 are due. An interval of 0
    // means level 5 alone, and must not reach the remainder, which would divide by zero.
    return (config.CrossInterval == 0 ? sinceFirst : sinceFirst % config.CrossInterval) == 0;
}

void DebriefingController::Initialize() {
    ScreenController::Initialize();
    // Kept because a challenge overwrites the title, and the next main level needs the scene's
    // text back.
    _levelTitle = _title->text;
}

DebriefingController& DebriefingController::SetReward(int coins) {
    _reward = coins;
    return *this;
}

void DebriefingController::Activate() {
    BackEffects->SetActive(false);
}

void DebriefingController::Show() {
    // Taken before the Active check, so a repeated call cannot leave its reward behind for a later
    // win.
    const int reward = std::exchange(_reward, 0);
    if (Active) return;
    Active = true;
    // Must precede FlyReward and the automatic move, whose calls it would otherwise cancel.
    CancelCalls();
    _winLevelNumber = SaveBoxLoader::Load().displayLevelIndex;  // the index has moved on already
    const std::string challenge = ChallengeLevelFlow::Caption();

    _title->text = challenge.empty() ? _levelTitle : fmt::format("{} complete!", challenge);
    _view->Show();
    UIManager::Get<LobbyController>()->Show();
    BackEffects->SetActive(true);
    NextButton->GetObject().SetActive(!GameManager::Get<GameSettings>()->HideUI);
    // A challenge leaves the player's level where it was, so the promotion due after that level is not due again.
    if (_crossPromoEnabled && challenge.empty() && IsCrossPromoDue(_winLevelNumber)) _crossPromo->Show();
    FlyReward(reward);
    // Kept in its own handle, so CancelWaitForNextLevel can stop it without stopping the coins.
    _autoNext = CallAfter(GameConfig().AutoNextDelay, [this] { OnContinueButtonClick(); });
}

void DebriefingController::FlyReward(int coins) {
    _cashBar->Show(coins > 0);
    if (coins <= 0) return;
    const int balance = SaveBoxLoader::Load().coins;
    // The save already includes the reward. With 250 saved and 50 won, the bar starts at 200 and
    // later counts up to 250.
    _cashBar->SetValue(balance - coins);
    const auto fly = [this, balance] {
        // Both ends of the flight are flattened to z = 0, and are read when the coins set off
        // rather than when the screen opens.
        const Vec3 from = _coinsFrom->Position() * Vec3(1, 1, 0);
        UIManager::Get<FlyingCoinsControllerCanvas>()
            ->SpawnCoins(kFlyingCoins, from, _cashBar->GetCoinPosition() * Vec3(1, 1, 0))
            .OnComplete([] { GameManager::Get<SoundController>()->Play("GetPopupReward"); });
        const auto count = [this, balance] { _cashBar->SetUpdateValueTo(balance); };
        CallAfter(kBalanceDelaySeconds, count, Clock::Real);
    };
    // The coins start after 1 real second and the bar counts half a second later, at 1.5.
    CallAfter(kCoinsDelaySeconds, fly, Clock::Real);
}

void DebriefingController::Hide() {
    Lock();
    UIManager::Get<LobbyController>()->Hide();
    BackEffects->SetActive(false);
    if (_crossPromoEnabled) _crossPromo->Hide();
    _cashBar->Show(false);
    _view->Hide();
}

void DebriefingController::OnVeloraInitialize() {
    // Until this runs the promotion counts as disabled, so Show and Hide do not touch it before it
    // is initialized.
    _crossPromoEnabled = GameConfig().ShowCrossPromo > 0;
    if (_crossPromoEnabled) _crossPromo->Initialize();
}

void DebriefingController::OnContinueButtonClick() {
    if (!Active) return;
    Lock();
    GameManager::Get<LevelCompleteController>()->LoadNextLevel();
}

void DebriefingController::Lock() {
    Active = false;
    CancelCalls();
}

}  // namespace gobble::game
