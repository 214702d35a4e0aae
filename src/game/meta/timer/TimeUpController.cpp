/*
 * Holds the level behind a popup when the countdown ends, and offers two ways on. A rewarded ad
 * adds the bonus time and hides the popup, which releases the level; confirming the refusal marks
 * the timer for a restart and loads the current level. The _active flag ties these steps together,
 * so each takes effect only while the popup is open.
 */
#include "game/meta/timer/TimeUpController.h"

#include "engine/motion/TweenAnimation.h"
#include "game/level/LevelFlowController.h"
#include "game/level/LevelLoadHelper.h"
#include "game/meta/timer/TimerController.h"
#include "game/services/AdWrapper.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr std::string_view kBonusPlaceholder = "30";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text. With a bonus of 30 the replacement contains the
    // placeholder itself, and searching from the same place would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void TimeUpController::Initialize() {
    ScreenController::Initialize();
    // The texts are filled from what was authored each time, so the bonus never lands in an earlier bonus.
    for (const Ref<Text>& text : _infoTexts) _authoredTexts.push_back(text ? text->text : std::string());
    _levelFlow = GameManager::Get<LevelFlowController>();
    _levelLoadHelper = GameManager::Get<LevelLoadHelper>();
    _timer = GameManager::Get<TimerController>();
    // With the timer disabled or absent, nothing opens the popup from here.
    if (!GameConfig().TimerEnabled || !_timer) return;
    _timer->OnTimeUp.Subscribe(this, [this] {
        _bonusTime = GameConfig().BonusTime;
        Show();
    });
}

void TimeUpController::Show() {
    if (std::exchange(_active, true)) return;
    // Covers a Show that did not come through OnTimeUp, when no bonus has been set yet.
    if (_bonusTime <= 0) _bonusTime = GameConfig().BonusTime;
    _view->Show();
    ShowWindow(WindowType::TimeUpWindow);
    const std::string bonus = std::to_string(_bonusTime);
    for (std::size_t i = 0; i < _infoTexts.size(); ++i) {
        if (_infoTexts[i]) _infoTexts[i]->text = ReplaceAll(_authoredTexts[i], kBonusPlaceholder, bonus);
    }
    if (_delayAnim) _delayAnim->Restart();
    _levelFlow->HoldLevel(*this);
    CallAfter(
        _initSoundDelay, [] { GameManager::Get<SoundController>()->Play("NoEnought"); }, Clock::Real);
}

void TimeUpController::Hide() {
    if (!std::exchange(_active, false)) return;
    // Drops the delayed sound if the popup closes before it has played.
    CancelCalls();
    _levelFlow->ReleaseLevel(*this);
    _view->Hide();
}

void TimeUpController::GetBonusTimeByAds() {
    const auto onReward = [this](bool isRewarded) {
        // The ad's result arrives later, and by then the popup may already be closed.
        if (!isRewarded || !_active) return;
        // The time is added before Hide releases the level, so play resumes with the bonus
        // counted.
        if (_timer) _timer->AddBonusTime(_bonusTime);
        Hide();
    };
    GameManager::Get<AdWrapper>()->OnRewardOver(onReward).ShowReward(RewardPlace::BonusTime);
}

void TimeUpController::OnConfirmClicked() {
    if (!_active) return;
    // Marked before loading, so that the timer ignores resumes of the level being left.
    if (_timer) _timer->RestartMetaLevelOnTimeUp();
    _levelLoadHelper->LoadCurrentLevel();
}

void TimeUpController::ShowWindow(WindowType window) {
    _timeUpWindow->SetActive(window == WindowType::TimeUpWindow);
    _confirmWindow->SetActive(window == WindowType::ConfirmWindow);
}

}  // namespace gobble::game
