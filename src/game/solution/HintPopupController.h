#pragma once

#include "game/shell/Controllers.h"

namespace gobble {
class Button;
}

namespace gobble::game {

class ViewUI;

/// The offer of a pack of free hints for a rewarded ad. The game never decides to show it.
class HintPopupController final : public Component, public IControllerUI {
public:
    static constexpr float kButtonsBackSeconds = 2;
    static constexpr float kHideAfterRewardSeconds = 2;
    static constexpr float kHideSeconds = 0.25f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.25f;  // each way

    Ref<Transform> ImageHint;
    Ref<Button> ButtonGet;
    Ref<Button> ButtonClose;

    bool Active() const { return _active; }

    void Initialize() override;
    void Activate() override;
    /// Does nothing: no rule says when the offer is due.
    void Show() override {}
    void Hide() override;

    /// Runs once, after the next Hide.
    HintPopupController& OnHide(Action callback);
    bool GetIsNeedToShow() const { return false; }
    void EnableButtons(bool isEnabled);
    void ShowButtons(bool isShown);
    void OnButtonGet();
    void OnButtonClose() { Hide(); }
    void TakeReward();

    // Kept for a rule of when to offer the pack; nothing reads them yet.
    static void SetAllowToShow(bool isAllowed) { _isAllowedToShow = isAllowed; }
    static void SetLevelStarted() { ++_levelsStarted; }
    static void ClearLevelsStarted() { _levelsStarted = 0; }

private:
    static inline bool _isAllowedToShow = false;
    static inline int _levelsStarted = 0;

    Ref<ViewUI> _view;
    Action _callbackOnHide;
    float _timeScale = 1;
    int _rewardCount = 3;
    bool _active = false;

    SCENE_FIELDS(HintPopupController, ImageHint, ButtonGet, ButtonClose, OnButtonGet, OnButtonClose)
};

}  // namespace gobble::game
