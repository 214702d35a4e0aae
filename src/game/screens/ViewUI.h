#pragma once

#include "engine/motion/Ease.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// The visible part of a screen. It pops in on real time, so also while the game is paused.
class ViewUI : public Component, public IView {
public:
    Ease EaseScaleEffect = Ease::OutElastic;
    float StartScaleEffect = 0.97f;
    float DelayEffect = 0.5f;  // the length of the pop, in seconds

    void Show() override;
    void Hide() override;

private:
    bool _animsEnabled = true;

    SCENE_FIELDS(ViewUI, _animsEnabled, EaseScaleEffect, StartScaleEffect, DelayEffect)
};

}  // namespace gobble::game
