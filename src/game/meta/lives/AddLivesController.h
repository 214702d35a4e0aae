#pragma once

#include "game/screens/ScreenController.h"
#include "game/services/GameEvents.h"

namespace gobble::game {

class LevelFlowController;
class LivesController;
class LivesInfoWidget;

/// Covers a level that is ready while no lives are left, and refills them for an ad.
class AddLivesController final : public ScreenController {
public:
    void Initialize() override;
    void Show() override;
    void Hide() override;

    void GetLivesByAds();

private:
    void RefreshButtons();
    Routine AnnounceShowing();
    /// Reports the oldest showing not reported yet; false when there is none.
    bool ReportShowing();
    static void Report(LivesEventId eventId);

    Ref<LivesInfoWidget> _livesInfoWidget;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _restoreButton;
    float _initSoundDelay = 0.5f;  // real seconds
    float _autoCloseDelay = 1.5f;  // real seconds after the refill

    Ref<LevelFlowController> _levelFlow;
    Ref<LivesController> _lives;
    bool _active = false;
    int _unreportedShowings = 0;

    SCENE_FIELDS(AddLivesController, _livesInfoWidget, _closeButton, _restoreButton, _initSoundDelay, _autoCloseDelay,
                 GetLivesByAds)
};

}  // namespace gobble::game
