#pragma once

#include <string>

#include "game/screens/ScreenController.h"

namespace gobble {
class Text;
}

namespace gobble::game {

class CashBarCanvas;
class CrossPromo;

/// The win screen. It moves on to the next level at a tap, or by itself after a while. A won challenge is named in
/// its title, and the coins it paid fly into a bar of its own.
class DebriefingController final : public ScreenController {
public:
    /// Open, and not yet moving on.
    bool Active = false;
    Ref<SceneObject> BackEffects;
    Ref<Transform> NextButton;

    /// Whether the configuration has another game promoted after the win of this level.
    static bool IsCrossPromoDue(int levelNumber);

    void Initialize() override;
    void Activate() override;
    /// For the next showing only: coins that the win has paid into the save already, and that the bar counts up to.
    DebriefingController& SetReward(int coins);
    void Show() override;
    void Hide() override;

    void OnVeloraInitialize();
    void OnContinueButtonClick();
    /// Leaves the screen as it is, but nothing on it leads on any more.
    void Lock();
    /// From now on only the button leads on. The reward still counts up.
    void CancelWaitForNextLevel() { _autoNext.Stop(); }

private:
    void FlyReward(int coins);

    Ref<CrossPromo> _crossPromo;
    Ref<gobble::Text> _title;
    Ref<CashBarCanvas> _cashBar;
    Ref<Transform> _coinsFrom;
    RoutineHandle _autoNext;
    std::string _levelTitle;  // the scene's, for a main level
    int _winLevelNumber = 0;
    int _reward = 0;
    bool _crossPromoEnabled = false;

    SCENE_FIELDS(DebriefingController, BackEffects, NextButton, _crossPromo, _title, _cashBar, _coinsFrom,
                 OnContinueButtonClick)
};

}  // namespace gobble::game
