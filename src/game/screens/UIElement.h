#pragma once

#include "engine/scene/Component.h"

namespace gobble {
class Widget;
}

namespace gobble::game {

/// Fades, shows and anchors the Widget on its object.
class UIElement : public Component {
public:
    void Initialize();

    Ref<gobble::Widget> Widget();
    float Alpha();
    void SetAlpha(float alpha);

    /// The value that was set last.
    virtual bool Active() const { return _active; }
    virtual void SetActive(bool isActive);

    /// Centres it, at its present size, `position` away from these fractions of the target.
    void SetAnchor(Ref<Transform> target, Vec2 position, float left = 0, float top = 0, float right = 0,
                   float bottom = 0);
    /// Stretches it over the target; each side is moved to the right or up by its offset.
    void SetAnchor(Ref<Transform> target, float left = -10, float top = 10, float right = 10, float bottom = -10);

protected:
    void OnCreate() override { Initialize(); }

private:
    Ref<gobble::Widget> _widget;
    bool _active = true;
    bool _isInitialized = false;

    SCENE_FIELDS(UIElement)
};

}  // namespace gobble::game
