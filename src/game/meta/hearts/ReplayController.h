#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class HeartBar;

/// Offers to play the level again. It takes its heart as soon as it opens.
class ReplayController final : public ScreenController {
public:
    bool Active = false;
    Ref<game::HeartBar> HeartBar;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void OnReplayButtonClick();
    void OnCloseButtonClick();

private:
    void Reload();
    void OfferHearts();

    float _reloadDelay = 1.5f;  // real seconds from the hearts of an ad to the reload

    SCENE_FIELDS(ReplayController, Active, HeartBar, _reloadDelay, OnReplayButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
