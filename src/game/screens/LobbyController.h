#pragma once

#include "game/screens/ScreenController.h"

namespace gobble::game {

class GameplayController;
class InGameController;
class LevelInfoWidget;
class MetaLevelInfoWidget;
class TouchPanel;

/// Opens a level to the player: turns erasing on, brings up the HUD and names the level for a moment.
class LobbyController final : public ScreenController {
public:
    static constexpr float kCaptionSeconds = 2;

    bool Active = false;

    void Activate() override;
    void Show() override;
    void Hide() override;

    void ShowHideLevelInfo(bool isShow, bool isInGame);
    void StartLevel(float hideLevelIndicatorDelay);
    void DelayedStartLevel() { StartLevel(kCaptionSeconds); }

private:
    void HideTapToStart();

    Ref<LevelInfoWidget> _levelInfoWidget;
    Ref<MetaLevelInfoWidget> _metaLevelInfoWidget;
    Ref<TouchPanel> _touchPanel;
    Ref<SceneObject> _backTapToStart;
    Ref<SceneObject> _textTapToStart;

    Ref<InGameController> _inGame;
    Ref<GameplayController> _gameplayController;
    bool _hideUI = false;

    SCENE_FIELDS(LobbyController, _levelInfoWidget, _metaLevelInfoWidget, _touchPanel, _backTapToStart, _textTapToStart,
                 DelayedStartLevel)
};

}  // namespace gobble::game
