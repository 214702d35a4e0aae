#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Text.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

class CashBarCanvas;
class RewardReadyTester;

/// Offers coins for watching an ad. Game time stands still while it is open; the caller's callback closes it.
class AddCoinsPopupController final : public ScreenController {
public:
    static constexpr int FlyingCoinsCount = 100;

    int CoinsReward = 500;
    Ref<Text> TextTitle;
    Ref<Text> Textlogo;
    Ref<SceneObject> TextAdNotReady;
    Ref<SceneObject> ButtonClose;
    Ref<SceneObject> ButtonAddCoins;
    Ref<CashBarCanvas> CashBar;
    Ref<Transform> StartFlyCoinsPosition;
    Ref<game::RewardReadyTester> RewardReadyTester;
    bool Active = false;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    AddCoinsPopupController& SetData(const std::string& titleText, const std::string& logoText);
    /// The callback is told whether the player was rewarded.
    AddCoinsPopupController& OnClose(std::function<void(bool)> callback) {
        _callbackOnOver = std::move(callback);
        return *this;
    }

    void OnClickButtonGetCoins();
    void OnClickButtonExit();

private:
    void OnAdOver(bool isRewarded);
    void Reward();
    void ShowButtons();

    std::function<void(bool)> _callbackOnOver;
    std::optional<float> _startTimeScale;  // to go back to; none while closed
    std::string _defaultTitle;
    bool _lockTouch = false;

    SCENE_FIELDS(AddCoinsPopupController, CoinsReward, TextTitle, Textlogo, TextAdNotReady, ButtonClose, ButtonAddCoins,
                 CashBar, StartFlyCoinsPosition, RewardReadyTester, OnClickButtonGetCoins, OnClickButtonExit)
};

}  // namespace gobble::game
