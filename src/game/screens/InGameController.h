#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class FairPathsLevelController;
class MetaLevelInfoWidget;
class SolutionController;

/// The buttons and counters that lie over a level while it is played.
class InGameController final : public ScreenController {
public:
    bool Active = false;

    void Initialize() override;
    void Activate() override;
    void Show() override;
    void Hide() override;

    /// Shows nothing: counts the replay after the player's first restart or failure, if no solution was ever asked for.
    void ShowHint(bool show);

    void OnSkipButtonClicked();
    void OnButtonSettingsClicked();
    void OnRestartClicked();

private:
    void Skip();

    Ref<SceneObject> _buttonsPanel;
    Ref<SceneObject> _skipLevelButton;
    Ref<SceneObject> _livesPanel;
    Ref<SceneObject> _metaTimer;
    Ref<MetaLevelInfoWidget> _metaLevelInfo;

    Ref<SolutionController> _solution;
    Ref<FairPathsLevelController> _session;
    bool _checkResetForShowHint = true;
    bool _checkFailForShowHint = true;

    SCENE_FIELDS(InGameController, _buttonsPanel, _skipLevelButton, _livesPanel, _metaTimer, _metaLevelInfo,
                 OnSkipButtonClicked, OnButtonSettingsClicked, OnRestartClicked)
};

}  // namespace gobble::game
