#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/screens/ScreenController.h"

namespace gobble {
class TweenAnimation;
}

namespace gobble::game {

class LevelFlowController;
class LevelLoadHelper;
class TimerController;

/// Stops the level when the meta level's time is up: more time for an ad, or the meta level from its start.
class TimeUpController final : public ScreenController {
public:
    enum class WindowType { TimeUpWindow, ConfirmWindow };

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void GetBonusTimeByAds();
    void OnCloseClicked() { ShowWindow(WindowType::ConfirmWindow); }
    void OnCancelClicked() { ShowWindow(WindowType::TimeUpWindow); }
    void OnConfirmClicked();

private:
    void ShowWindow(WindowType window);

    Ref<SceneObject> _timeUpWindow;
    Ref<SceneObject> _confirmWindow;
    std::vector<Ref<Text>> _infoTexts;  // "30" in them stands for the bonus seconds
    float _initSoundDelay = 0.25f;      // real seconds
    Ref<TweenAnimation> _delayAnim;

    Ref<LevelFlowController> _levelFlow;
    Ref<LevelLoadHelper> _levelLoadHelper;
    Ref<TimerController> _timer;
    std::vector<std::string> _authoredTexts;
    bool _active = false;
    int _bonusTime = 0;  // seconds

    SCENE_FIELDS(TimeUpController, _timeUpWindow, _confirmWindow, _infoTexts, _initSoundDelay, _delayAnim,
                 GetBonusTimeByAds, OnCloseClicked, OnCancelClicked, OnConfirmClicked)
};

}  // namespace gobble::game
