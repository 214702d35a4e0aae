#pragma once

#include "game/meta/hearts/HeartCostScreen.h"

namespace gobble::game {

/// Offers to play the level again. It takes its heart as soon as it opens.
class ReplayController final : public HeartCostScreen {
public:
    void Show() override;
    void Hide() override;

    void OnReplayButtonClick();
    void OnCloseButtonClick();

private:
    void Reload();
    void OfferHearts();

    float _reloadDelay = 1.5f;  // real seconds from the hearts of an ad to the reload

    SCENE_FIELDS(ReplayController, _reloadDelay, OnReplayButtonClick, OnCloseButtonClick)
};

}  // namespace gobble::game
