#pragma once

#include "engine/scene/Component.h"

namespace gobble {
class Text;
}

namespace gobble::game {

class SwitchButton;

/// A skip button: spends a free skip, or a rewarded ad, and then tells whoever listens.
class SkipSystem final : public Component {
public:
    static constexpr float kAdPollSeconds = 0.5f;  // real time
    static constexpr float kBackAfterClickSeconds = 1;

    Event<> EventClicked;
    Ref<SceneObject> FreeContent;
    Ref<SceneObject> AdContent;
    Ref<Text> TextFreeCount;
    Ref<game::SwitchButton> SwitchButtonSkip;

    int FreeCount() const { return _freeCount; }
    bool Active() const { return _active; }

    void Show();
    void UpdateVisual();
    void TestRewardReady();
    void Disable();
    void OnSkipButtonClick();

private:
    void StopTimers();
    void EnableButton(bool isEnabled);

    RoutineHandle _timer;
    int _freeCount = 0;
    bool _active = false;

    SCENE_FIELDS(SkipSystem, EventClicked, FreeContent, AdContent, TextFreeCount, SwitchButtonSkip, Show,
                 OnSkipButtonClick)
};

}  // namespace gobble::game
