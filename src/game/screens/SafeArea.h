#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace gobble {
class RectTransform;
}

namespace gobble::game {

/// Keeps a full-screen panel clear of notches and rounded corners.
class SafeArea final : public Component {
    void OnCreate() override;
    void OnFrame() override;

    void Fit();

    Ref<RectTransform> _panel;
    Rect _lastSafeArea;
    Vec2 _lastScreenSize{0.0f};
    ScreenOrientation _lastOrientation = ScreenOrientation::AutoRotation;

    SCENE_FIELDS(SafeArea)
};

}  // namespace gobble::game
