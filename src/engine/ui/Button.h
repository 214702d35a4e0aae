#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace gobble {

/// Something to tap. While it is not interactable it is dimmed, and swallows taps without acting.
class Control : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Color disabledTint{0.68f, 0.66f, 0.66f, 1};

    void OnPointerClick(const PointerEvent&) final {
        if (interactable) Act();
    }

private:
    virtual void Act() = 0;

    SCENE_FIELDS(Control, interactable, disabledTint)
};

/// Raises an event when it is tapped.
class Button final : public Control {
public:
    Event<> OnClick;

private:
    void Act() override { OnClick.Raise(); }

    SCENE_FIELDS(Button, OnClick)
};

/// An on/off switch that each tap flips.
class Toggle final : public Control {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged if the state changes.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

private:
    void OnCreate() override { ShowState(); }
    void Act() override { SetOn(!_isOn); }

    void ShowState();

    bool _isOn = true;
    Ref<SceneObject> _onLook;
    Ref<SceneObject> _offLook;

    SCENE_FIELDS(Toggle, OnValueChanged, _isOn, _onLook, _offLook)
};

}  // namespace gobble
