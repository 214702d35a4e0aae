#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenController.h"

namespace gobble {
class Animator;
class AudioSource;
class TweenAnimation;
}  // namespace gobble

namespace gobble::game {

class SoundController;

/// Counts the starting energy up by its reward when claimed, slides away and reports back. It stores nothing:
/// the caller credits the energy.
class RewardEnergyPopupController final : public ScreenController {
public:
    bool Active = false;

    void Activate() override;
    void Show() override;
    void Hide() override;

    RewardEnergyPopupController& OnOver(Action callback) {
        _callbackOver = std::move(callback);
        return *this;
    }
    int Reward() const { return _reward; }

    void OnButtonClameClick();

private:
    void OnFrame() override;
    void FinishCounting();

    Ref<Text> _energyCountText;
    Ref<Text> _rewardText;
    Ref<Button> _buttonClame;
    Ref<TweenAnimation> _buttonPulse;
    Ref<SceneObject> _buttonLock;
    Ref<Animator> _animator;  // with the state RewardAnimation
    Ref<Transform> _popup;
    Ref<Transform> _hidePosition;
    float _hideDuration = 0.5f;   // seconds
    float _countDuration = 0.5f;  // game seconds
    float _hideDelay = 1.1f;      // real seconds after the count

    Action _callbackOver;
    Vec3 _showPosition{0.0f};
    int _energyCount = 0;
    int _reward = 0;
    Ref<SoundController> _soundController;
    std::vector<Ref<AudioSource>> _soundCounterList;
    int _soundCounterIndex = 0;
    bool _isCounting = false;
    float _elapsed = 0;
    int _shown = 0;

    SCENE_FIELDS(RewardEnergyPopupController, Active, _energyCountText, _rewardText, _buttonClame, _buttonPulse,
                 _buttonLock, _animator, _popup, _hidePosition, _hideDuration, _countDuration, _hideDelay,
                 OnButtonClameClick)
};

}  // namespace gobble::game
