#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// All that follows a win: saves it, then leads through the rating, the win screen and the ad to the next level.
class LevelCompleteController final : public BaseGameController {
public:
    void CompleteLevel();
    void CongratsAndShowPopUps();

    void LoadNextLevel();
    void ReloadCurrentLevel();

private:
    void SaveResults();
    void ShowDebriefingAndAd();

    int _winLevelNumber = 0;  // also the display index of the next level
    bool _needDebriefing = false;

    SCENE_FIELDS(LevelCompleteController)
};

}  // namespace gobble::game
