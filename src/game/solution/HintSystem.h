#pragma once

#include "engine/scene/Component.h"

namespace gobble {
class Text;
}

namespace gobble::game {

class BaseButton;
class SwitchButton;

/// The hint button of a level's HUD: spends a free hint, a rewarded ad, or nothing once the level's solution is
/// bought, and reloads the level into its guided solution. It shows itself while the HUD is up, on levels that have a
/// solution.
class HintSystem final : public Component {
public:
    enum class ButtonMode { Disabled, Free, Ad, Launched };
    NESTED_ENUM_NAMES(ButtonMode, Disabled, Free, Ad, Launched)

    static constexpr float kAdPollSeconds = 1;
    static constexpr float kFlashScale = 1.08f;
    static constexpr float kFlashSeconds = 0.5f;  // each way

    Ref<SceneObject> FreeContent;
    Ref<SceneObject> AdContent;
    Ref<SceneObject> LaunchedContent;
    Ref<Text> TextFreeCount;
    Ref<game::SwitchButton> SwitchButton;
    float ButtonFlashDelay = 30;  // game seconds alone before the button starts to pulse
    Ref<SceneObject> SolutionAnimator;

    int FreeCount() const { return _freeCount; }
    bool Active() const { return _active; }
    bool AdReady() const { return _adReady; }
    ButtonMode CurButtonMode() const { return _curButtonMode; }

    void Initialize();
    void Show(bool isShow);
    void Disable();
    void UpdateState();
    void OnHintButtonClick();
    void ShowSolution(bool needShowHintPopup);
    void TestRewardReady();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Lock(bool isLocked);
    void ShowFaces(bool free, bool ad, bool launched);
    void StartFlash();
    void StopFlash();
    void StartAdPoll();
    void StopAdPoll();

    Ref<BaseButton> _baseButton;
    RoutineHandle _flashStart;
    RoutineHandle _adPoll;
    int _freeCount = 0;
    bool _active = false;
    bool _adReady = false;
    bool _initialized = false;
    ButtonMode _curButtonMode = ButtonMode::Disabled;

    SCENE_FIELDS(HintSystem, FreeContent, AdContent, LaunchedContent, TextFreeCount, SwitchButton, ButtonFlashDelay,
                 SolutionAnimator, OnHintButtonClick)
};

}  // namespace gobble::game
