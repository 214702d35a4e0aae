#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

enum class SwitchButtonModeId { On, Off, Lock };
ENUM_NAMES(SwitchButtonModeId, On, Off, Lock)

/// The button of a tab, as a SwitchSystem drives it.
class ISwitchButton {
public:
    Event<ISwitchButton&> EventClick;

    virtual ~ISwitchButton() = default;
    virtual SwitchButtonModeId GetSwitchButtonMode() const = 0;
    virtual void Initialize() = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual void OnButtonClick() = 0;
    virtual void Lock() = 0;
    virtual void SetVisible(bool isVisible) = 0;
};

/// A button with an on, an off and a locked look. Once locked it can be turned neither on nor off.
class SwitchButton : public Component, public ISwitchButton {
public:
    SwitchButtonModeId SwitchButtonMode = SwitchButtonModeId::Off;
    Ref<SceneObject> EnabledContent;
    Ref<SceneObject> DisabledContent;
    Ref<SceneObject> LockContent;  // optional

    SwitchButtonModeId GetSwitchButtonMode() const final { return SwitchButtonMode; }
    void Initialize() final;
    void TurnOn() override;
    void TurnOff() override;
    /// Raises EventClick only while it is off.
    void OnButtonClick() override;
    void Lock() final { SetMode(SwitchButtonModeId::Lock); }
    void SetVisible(bool isVisible) final { GetObject().SetActive(isVisible); }

private:
    void SetMode(SwitchButtonModeId mode);

    SCENE_FIELDS(SwitchButton, SwitchButtonMode, EnabledContent, DisabledContent, LockContent, OnButtonClick)
};

}  // namespace gobble::game
