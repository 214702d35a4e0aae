#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Text.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

class CountdownTimer;
class RewardReadyTester;

/// A popup that offers a refilled counter for an ad and mirrors the bar that opened it. Game time stands still
/// while it is open.
class RefillAdPopup : public ScreenController {
public:
    Ref<SceneObject> ButtonClose;
    Ref<Text> TextTimer;
    Ref<SceneObject> TextAdNotReady;
    Ref<game::RewardReadyTester> RewardReadyTester;
    bool Active = false;

    void Show() override;
    void Hide() override;

    void OnClickButtonExit();

protected:
    /// The callback is told whether the player was rewarded.
    void SetCallback(std::function<void(bool)> callback) { _callbackClose = std::move(callback); }
    void ShowAd();

    virtual Ref<SceneObject> ButtonAdd() const = 0;
    /// Whether the bar still wants more; the mirror ends when it does not.
    virtual bool IsBarAddShown() const = 0;
    virtual void Mirror() = 0;
    virtual float MirrorPeriod() const = 0;
    /// The name its log lines begin with.
    virtual std::string_view LogName() const = 0;
    /// After a reward. `hadCallback` tells whether the caller was there to take it.
    virtual void OnRewarded(bool hadCallback) = 0;

    Ref<game::CountdownTimer> _countdownTimer;

private:
    void ShowButtons(bool withNotReadyText);
    void OnAdOver(bool isRewarded);
    Routine MirrorBar();

    std::function<void(bool)> _callbackClose;
    std::optional<float> _startTimeScale;  // to go back to; none while closed

    SCENE_FIELDS(RefillAdPopup, ButtonClose, TextTimer, TextAdNotReady, RewardReadyTester, OnClickButtonExit)
};

}  // namespace gobble::game
