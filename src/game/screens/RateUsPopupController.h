#pragma once

#include <functional>
#include <optional>

#include "game/screens/RateUsStars.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Asks the player for a rating. Game time stands still while it is shown.
class RateUsPopupController final : public ScreenController {
public:
    Ref<game::RateUsStars> RateUsStars;
    Ref<Transform> TextRateUs;
    Ref<SceneObject> LaterButton;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    /// The callback is told the number of stars, 0 for "later", and hides the popup.
    RateUsPopupController& OnOver(std::function<void(int)> callback);

    void OnTapButtonRate();
    void OnTapButtonLater();
    void OnRated(int starsCount);

private:
    void StartPulse();
    void StopPulse();

    std::function<void(int)> _eventOver;
    bool _textRateUsFlashing = false;
    std::optional<float> _timeScale;  // to go back to; none while hidden

    SCENE_FIELDS(RateUsPopupController, RateUsStars, TextRateUs, LaterButton, OnTapButtonRate, OnTapButtonLater)
};

}  // namespace gobble::game
