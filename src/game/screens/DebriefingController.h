#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class CrossPromo;

/// The win screen. It moves on to the next level at a tap, or by itself after a while.
class DebriefingController final : public ScreenController {
public:
    /// Open, and not yet moving on.
    bool Active = false;
    Ref<SceneObject> BackEffects;
    Ref<Transform> NextButton;

    /// Whether the configuration has another game promoted after the win of this level.
    static bool IsCrossPromoDue(int levelNumber);

    void Activate() override;
    void Show() override;
    void Hide() override;

    void OnVeloraInitialize();
    void OnContinueButtonClick();
    /// Leaves the screen as it is, but nothing on it leads on any more.
    void Lock();
    /// From now on only the button leads on.
    void CancelWaitForNextLevel() { CancelCalls(); }

private:
    Ref<CrossPromo> _crossPromo;
    int _winLevelNumber = 0;
    bool _crossPromoEnabled = false;

    SCENE_FIELDS(DebriefingController, BackEffects, NextButton, _crossPromo, OnContinueButtonClick)
};

}  // namespace gobble::game
