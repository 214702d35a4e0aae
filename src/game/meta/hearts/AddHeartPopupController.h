#pragma once

#include "game/meta/hearts/RefillAdPopup.h"

namespace gobble::game {

class HeartBar;

/// Offers hearts for an ad, and closes itself once the bar that opened it is full.
class AddHeartPopupController final : public RefillAdPopup {
public:
    Ref<SceneObject> ButtonAddHeart;
    Ref<Text> TextHeartCount;

    AddHeartPopupController& SetData(HeartBar& heartBar, int heartCount);
    /// The callback is told whether the player was rewarded, and closes the popup.
    AddHeartPopupController& OnClose(std::function<void(bool)> callback) {
        SetCallback(std::move(callback));
        return *this;
    }

    void OnClickButtonGerHeart() { ShowAd(); }

private:
    Ref<SceneObject> ButtonAdd() const override { return ButtonAddHeart; }
    bool IsBarAddShown() const override;
    void Mirror() override;
    float MirrorPeriod() const override { return 0.1f; }
    std::string_view LogName() const override { return "AddHeartPopupController"; }
    void OnRewarded(bool hadCallback) override;

    Ref<HeartBar> _heartBar;

    SCENE_FIELDS(AddHeartPopupController, ButtonAddHeart, TextHeartCount, OnClickButtonGerHeart)
};

}  // namespace gobble::game
