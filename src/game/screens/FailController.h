#pragma once

#include <limits>

#include "game/screens/ScreenController.h"

namespace gobble::game {

class AnimWidget;
class FairPathsLevelController;

/// Counts a failure, says so for a moment and has the level played again.
class FailController final : public ScreenController {
public:
    int FailCount = 0;  // since the last win
    bool Active = false;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    /// With `tempShowTextFail` the next failure is shown whatever the game's settings say.
    FailController& SetData(float showDelay, bool tempShowTextFail);
    /// Does not call off the reload of a failure that is being shown.
    void Lock() { Active = false; }

    void ClearFailsCount() { FailCount = 0; }
    void SetMaxFailsCount() { FailCount = std::numeric_limits<int>::max(); }

private:
    void Reload(const Ref<FairPathsLevelController>& session);

    Ref<SceneObject> _livesPanel;
    Ref<AnimWidget> _failAnim;
    float _showDurationWithoutLives = 1.8f;  // real seconds
    float _showDurationWithLives = 3;

    Ref<FairPathsLevelController> _session;
    float _showDelay = 0;
    bool _tempShowTextFail = false;
    bool _livesEnabled = false;

    SCENE_FIELDS(FailController, _livesPanel, _failAnim, _showDurationWithoutLives, _showDurationWithLives)
};

}  // namespace gobble::game
