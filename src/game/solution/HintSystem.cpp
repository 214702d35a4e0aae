/*
 * Drives the hint button as a small state machine. UpdateState wipes everything through Disable
 * and then picks a mode from the save: launched, free or ad. In ad mode a polling routine unlocks
 * the button once a rewarded ad is ready. A click locks the button, settles the price that the
 * mode asks and goes on to ShowSolution. That marks the level as launched, raises the static
 * SolutionController::NeedShowSolution and reloads the scene, so the request outlives the objects
 * of the old scene.
 */
#include "game/solution/HintSystem.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelData.h"
#include "game/meta/tabs/SwitchButton.h"
#include "game/screens/BaseButton.h"
#include "game/services/AdWrapper.h"
#include "game/services/GameEvents.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/HintPopupController.h"
#include "game/solution/SolutionController.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

void HintSystem::OnEnable() {
    if (!_initialized) Initialize();
    const Ref<SolutionController> solution = LevelControlManager::Get<SolutionController>();
    // A missing controller counts as a level without a solution, and the button is hidden.
    Show(solution && solution->HasSolution());
}

void HintSystem::OnDisable() {
    Disable();
    _active = false;
}

void HintSystem::Initialize() {
    _initialized = true;
    _baseButton = SwitchButton->GetComponent<BaseButton>();
    Disable();
    if (SolutionAnimator) SolutionAnimator->SetActive(false);
}

void HintSystem::Show(bool isShow) {
    if (isShow) {
        _active = true;
        SwitchButton->GetObject().SetActive(true);
        UpdateState();
    } else {
        Disable();
        _active = false;
        SwitchButton->GetObject().SetActive(false);
    }
}

void HintSystem::Lock(bool isLocked) {
    if (_baseButton) _baseButton->Enabled = !isLocked;
    if (isLocked) {
        SwitchButton->TurnOff();
    } else {
        SwitchButton->TurnOn();
    }
}

void HintSystem::ShowFaces(bool free, bool ad, bool launched) {
    if (FreeContent) FreeContent->SetActive(free);
    if (AdContent) AdContent->SetActive(ad);
    if (LaunchedContent) LaunchedContent->SetActive(launched);
}

// The common reset behind the state changes: button locked, flash and polling stopped, faces
// hidden. It also zeroes _freeCount, so a caller that still needs the count has to use or save it
// first.
void HintSystem::Disable() {
    Lock(true);
    StopFlash();
    StopAdPoll();
    ShowFaces(false, false, false);
    _adReady = false;
    _freeCount = 0;
    if (TextFreeCount) TextFreeCount->text = std::to_string(_freeCount);
    _curButtonMode = ButtonMode::Disabled;
    if (SolutionAnimator) SolutionAnimator->SetActive(false);
}

void HintSystem::UpdateState() {
    Disable();
    // Has to follow Disable, which stops the flash. Each refresh therefore starts the wait of
    // ButtonFlashDelay over again.
    StartFlash();
    const SaveBox save = SaveBoxLoader::Load();
    _freeCount = save.freeHintCount;
    // Tested before the free count, so that a solution already launched is replayed without
    // spending a hint: with 2 hints left, the count stays 2.
    if (LevelDataLoader::LoadLevelByIndex(save.displayLevelIndex).SolutionLaunched) {
        _curButtonMode = ButtonMode::Launched;
        Lock(false);
        ShowFaces(false, false, true);
    } else if (_freeCount > 0) {
        _curButtonMode = ButtonMode::Free;
        Lock(false);
        if (TextFreeCount) TextFreeCount->text = std::to_string(_freeCount);
        ShowFaces(true, false, false);
    } else if (GameConfig().HintWithoutAd != 0) {
        // No ad is asked for, so none is waited for: a locked button could never be pressed.
        _curButtonMode = ButtonMode::Ad;
        Lock(false);
        ShowFaces(false, false, false);
    } else {
        // The mode is set before StartAdPoll because the polling loop runs only while it is Ad.
        _curButtonMode = ButtonMode::Ad;
        Lock(true);
        ShowFaces(false, false, false);
        _adReady = false;
        StartAdPoll();
    }
}

void HintSystem::StartFlash() {
    StopFlash();
    _flashStart = Delay::Second(*this, ButtonFlashDelay, [this] {
        // Grows to 1.08 in half a second and shrinks back in the next, so one pulse takes a
        // second. It has no end of its own and runs until StopFlash kills it.
        Tween::Scale(SwitchButton->GetTransform(), kFlashScale, kFlashSeconds)
            .Repeat(Tween::kForever, LoopMode::PingPong);
    });
}

void HintSystem::StopFlash() {
    // Stopping the handle cancels a pulse that still waits for its delay; KillAll ends one already
    // running. The scale comes last, as a killed tween can leave the button part of the way to
    // 1.08.
    _flashStart.Stop();
    Tween::KillAll(SwitchButton->GetTransform());
    SwitchButton->GetTransform().SetLocalScale(1);
}

void HintSystem::StartAdPoll() {
    StopAdPoll();
    const auto poll = [this]() -> Routine {
        while (_curButtonMode == ButtonMode::Ad) {
            TestRewardReady();
            co_await Seconds(kAdPollSeconds);
        }
    };
    _adPoll = StartRoutine(poll);
}

void HintSystem::StopAdPoll() {
    _adPoll.Stop();
}

void HintSystem::TestRewardReady() {
    if (!velora::Velora::Initialized()) return;
    const bool isReady = velora::Velora::Ads().IsRewardedAdReady();
    // Acts on a change of readiness, not on readiness itself. While an ad stays ready, later polls
    // do nothing, so they don't undo the lock that a click has set.
    if (isReady && !_adReady) {
        Lock(false);
        ShowFaces(false, true, false);
        _curButtonMode = ButtonMode::Ad;
        _adReady = true;
    } else if (!isReady && _adReady) {
        Lock(true);
        ShowFaces(false, false, false);
        _adReady = false;
    }
}

void HintSystem::OnHintButtonClick() {
    if (!_active || SwitchButton->GetSwitchButtonMode() != SwitchButtonModeId::On) return;
    if (SolutionAnimator) SolutionAnimator->SetActive(false);
    Lock(true);
    const int levelNumber = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
    switch (_curButtonMode) {
        case ButtonMode::Free:
            // The new count is saved before ShowSolution, whose Disable sets _freeCount to 0. From
            // 3 hints, 2 are saved and no popup is asked for; from 1 hint, 0 is saved and the
            // popup is allowed.
            --_freeCount;
            SaveBoxLoader::Update([this](SaveBox& save) { save.freeHintCount = _freeCount; });
            ShowSolution(_freeCount == 0);
            velora::Velora::Analytics().TrackEvent(ShowSolutionEvent(true, levelNumber));
            break;
        case ButtonMode::Ad: {
            if (GameConfig().HintWithoutAd != 0) return ShowSolution(true);
            // Rebuilds the state a second after the click, which lifts the click's lock if the
            // mode allows it, whether or not the reward callback has come.
            Delay::Second(*this, 1, [this] { UpdateState(); });
            const auto onReward = [this, levelNumber](bool isRewarded) {
                if (!isRewarded) return UpdateState();
                ShowSolution(true);
                velora::Velora::Analytics().TrackEvent(ShowSolutionEvent(false, levelNumber));
            };
            GameManager::Get<AdWrapper>()->OnRewardOver(onReward).ShowReward(RewardPlace::IngameHintLevel);
            break;
        }
        case ButtonMode::Launched: ShowSolution(false); break;
        case ButtonMode::Disabled: break;
    }
}

void HintSystem::ShowSolution(bool needShowHintPopup) {
    Disable();
    if (needShowHintPopup) {
        HintPopupController::ClearLevelsStarted();
        HintPopupController::SetAllowToShow(true);
    }
    SolutionController::NeedShowSolution = true;
    const SaveBox save = SaveBoxLoader::Load();
    LevelData& level = LevelDataLoader::LoadLevelByIndex(save.displayLevelIndex);
    level.SolutionLaunched = true;
    LevelDataLoader::SaveLevel(level);
    SaveBoxLoader::Update(
        [](SaveBox& record) { record.solutionLainchedCount = OneMore(record.solutionLainchedCount); });
    // Comes last: the static flag, the level and the save must hold their new values before the
    // scene is loaded again.
    LevelControlManager::Get<FairPathsLevelController>()->ReloadCurrentScene();
}

}  // namespace gobble::game
