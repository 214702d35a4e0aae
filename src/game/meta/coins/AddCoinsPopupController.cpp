/*
 * Offers coins for a rewarded ad while the game is paused. Show stops time and Hide restores it,
 * so the delays in between run on the real clock. A tap on the coin button locks further ones and
 * starts the ad; OnAdOver then either offers the button again or goes on to Reward, which stores
 * the coins, flies them to the cash bar and reports success. Leaving by the exit button reports
 * false instead.
 */
#include "game/meta/coins/AddCoinsPopupController.h"

#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/coins/FlyingCoinsControllerCanvas.h"
#include "game/services/AdWrapper.h"
#include "game/services/RewardReadyTester.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

// Real seconds.
constexpr float kAdFallbackDelay = 2;
constexpr float kCoinsDelay = 0.2f;
constexpr float kCountDelay = 0.5f;  // after the coins set off

}  // namespace

void AddCoinsPopupController::Initialize() {
    ScreenController::Initialize();
    // Kept before SetData can replace the title, so that Hide can put it back.
    _defaultTitle = TextTitle->text;
}

void AddCoinsPopupController::Show() {
    if (Active) return;
    _view->Show();
    Active = true;
    const SaveBox save = SaveBoxLoader::Load();
    // Stored only when nothing is held yet; otherwise the paused scale of 0 could be taken for the
    // one to restore.
    if (!_startTimeScale) _startTimeScale = Time::Scale();
    Time::SetScale(0);
    ShowButtons();
    TextAdNotReady->SetActive(true);
    RewardReadyTester->StartTest();
    CashBar->SetValue(save.coins).Show(true);
    GameManager::Get<SoundController>()->Play("NoEnought");
}

void AddCoinsPopupController::Hide() {
    // The exchange empties the stored scale, so a second Hide leaves the time scale alone.
    if (const std::optional<float> scale = std::exchange(_startTimeScale, std::nullopt)) Time::SetScale(*scale);
    RewardReadyTester->StopTest();
    _callbackOnOver = nullptr;
    Active = false;
    TextTitle->text = _defaultTitle;
    _view->Hide();
}

AddCoinsPopupController& AddCoinsPopupController::SetData(const std::string& titleText, const std::string& logoText) {
    TextTitle->text = titleText;
    Textlogo->text = logoText;
    return *this;
}

void AddCoinsPopupController::OnClickButtonGetCoins() {
    if (_lockTouch || !RewardReadyTester::IsRewardReady()) return;
    _lockTouch = true;
    RewardReadyTester->StopTest();
    ButtonAddCoins->SetActive(false);
    ButtonClose->SetActive(false);
    TextAdNotReady->SetActive(false);
    // If the ad has not reported after 2 s, the buttons and the lock are released. The real clock
    // is needed because the time scale is 0.
    CallAfter(
        kAdFallbackDelay,
        [this] {
            ShowButtons();
            RewardReadyTester->StartTest();
            _lockTouch = false;
        },
        Clock::Real);
    // The ad may end after this popup is gone, so the callback tests a Ref before using it.
    const auto onOver = [self = Ref(this)](bool isRewarded) {
        if (self) self->OnAdOver(isRewarded);
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onOver).ShowReward(RewardPlace::AddCoinsPopup);
}

void AddCoinsPopupController::OnClickButtonExit() {
    // Has to come before Hide, which clears the callback.
    RunOnce(_callbackOnOver, false);
    Hide();
}

void AddCoinsPopupController::OnAdOver(bool isRewarded) {
    CancelCalls();
    if (!isRewarded) {
        _lockTouch = false;
        ShowButtons();
        TextAdNotReady->SetActive(true);
        RewardReadyTester->StartTest();
        return;
    }
    // Set again because an ad longer than 2 s has already let the fallback release it. It now
    // holds until the coins have landed.
    _lockTouch = true;
    RewardReadyTester->StopTest();
    ShowButtons();
    Reward();
}

void AddCoinsPopupController::Reward() {
    // The coins are stored before they fly, so that nothing is lost if the game ends on the way.
    const int coins =
        SaveBoxLoader::Update([this](SaveBox& save) { save.coins = ClampedSum(save.coins, CoinsReward); }).coins;
    const Vec3 start = StartFlyCoinsPosition->Position() * Vec3(1, 1, 0);
    const Vec3 target = CashBar->GetCoinPosition();
    // The coins set off after 0.2 s and the balance starts counting 0.5 s later, at 0.7 s, towards
    // the total already stored.
    CallAfter(
        kCoinsDelay,
        [this, coins, start, target] {
            CallAfter(
                kCountDelay, [this, coins] { CashBar->SetUpdateValueTo(coins); }, Clock::Real);
            UIManager::Get<FlyingCoinsControllerCanvas>()
                ->SpawnCoins(FlyingCoinsCount, start, target)
                .OnComplete([self = Ref(this)] {
                    if (!self) return;
                    self->_lockTouch = false;
                    GameManager::Get<SoundController>()->Play("GetPopupReward");
                    // The callback is kept and the popup stays open, so another ad can earn and
                    // report coins again.
                    if (self->_callbackOnOver) self->_callbackOnOver(true);
                });
        },
        Clock::Real);
}

void AddCoinsPopupController::ShowButtons() {
    ButtonAddCoins->SetActive(true);
    ButtonClose->SetActive(true);
}

}  // namespace gobble::game
