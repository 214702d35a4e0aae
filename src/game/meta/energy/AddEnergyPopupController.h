/*
 * Adapts the refill popup to energy: the private overrides supply the add button, the mirroring of
 * the bar and the handling of a reward. OnClose and SetData return the popup itself, so a caller
 * can chain them and end with Show.
 */
#pragma once

#include "game/meta/hearts/RefillAdPopup.h"

namespace gobble::game {

class EnergyBar;

/// Offers energy for an ad. It stays open after a reward: the caller closes it.
class AddEnergyPopupController final : public RefillAdPopup {
public:
    static constexpr std::string_view OutOfEnergyTitle = "OUT OF ENERGY!";
    static constexpr std::string_view TopUpTitle = "TOP UP ENERGY!";

    Ref<SceneObject> ButtonAddEnergy;
    Ref<Text> TextEnergyCount;
    Ref<Text> TittleText;
    Ref<Text> RewardValueText;
    Ref<SceneObject> TimerContent;
    Ref<SceneObject> FakeEnergyBar;

    void Activate() override;

    AddEnergyPopupController& SetData(EnergyBar& energyBar, int energyCount, int revardValue);
    // With a callback set, crediting the reward is the caller's task; without one the popup adds
    // it to the bar itself.
    AddEnergyPopupController& OnClose(std::function<void(bool)> callback) {
        SetCallback(std::move(callback));
        return *this;
    }
    void Show() override;

    void OnClickButtonGetEnergy() { ShowAd(); }

private:
    Ref<SceneObject> ButtonAdd() const override { return ButtonAddEnergy; }
    bool IsBarAddShown() const override;
    void Mirror() override;
    float MirrorPeriod() const override { return 0.5f; }
    std::string_view LogName() const override { return "AddEnergyPopupController"; }
    void OnRewarded(bool hadCallback) override;
    void UpdateTitle();

    // Set by SetData; the source of the count, the countdown text and the maximum.
    Ref<EnergyBar> _energyBar;
    int _reward = 0;
    // Anchored position of FakeEnergyBar as read in Activate.
    Vec2 _startFakeEnergyBarPosition{0.0f};

    SCENE_FIELDS(AddEnergyPopupController, ButtonAddEnergy, TextEnergyCount, TittleText, RewardValueText, TimerContent,
                 FakeEnergyBar, OnClickButtonGetEnergy)
};

}  // namespace gobble::game
