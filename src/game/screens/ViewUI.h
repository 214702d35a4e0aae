#pragma once

#include "engine/motion/Ease.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// How a view stands among the views that are open at once.
enum class ViewLayer {
    Screen,   // stays as it is under whatever opens above it
    Overlay,  // gives way to any popup that is open
    Popup,    // while it is the last popup opened, the popups opened before it give way to it
};
ENUM_NAMES(ViewLayer, Screen, Overlay, Popup)

/// The visible part of a screen. It pops in on real time, so also while the game is paused. A view that gives way is
/// still open, and comes back as it was once what covered it has closed; it only stops being drawn, so that no edge of
/// it shows around a smaller popup.
class ViewUI : public Component, public IView {
public:
    Ease EaseScaleEffect = Ease::OutElastic;
    float StartScaleEffect = 0.97f;
    float DelayEffect = 0.5f;  // the length of the pop, in seconds
    ViewLayer Layer = ViewLayer::Screen;

    void Show() override;
    void Hide() override;
    /// Open, but covered by a popup opened after it.
    bool IsCovered() const { return _isCovered; }

private:
    /// Draws the last popup opened and hides every other popup and overlay while one is open.
    static void Restack();
    void SetCovered(bool isCovered);

    bool _animsEnabled = true;
    bool _isCovered = false;

    SCENE_FIELDS(ViewUI, _animsEnabled, EaseScaleEffect, StartScaleEffect, DelayEffect, Layer)
};

}  // namespace gobble::game
