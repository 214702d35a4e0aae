#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGroup.h"

namespace gobble {

/// A window on a taller child, which a drag or the wheel moves up and down. A flick glides on, in real time.
class ScrollView final : public Clip, public IScrollHandler, public IPointerDownHandler, public ILayoutRule {
public:
    Ref<RectTransform> content;

    /// 1 shows the top of the content and 0 its bottom.
    float VerticalPosition() const;
    /// Arranges the content first, so it may be called right after filling or showing it.
    void SetVerticalPosition(float position);
    /// Scrolls so that something in the content is as near the middle as it can be.
    void CenterOn(const Transform& item);

    bool CanScroll() const override { return Travel() > 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { _isDragged = false; }
    void OnWheel(float notches) override;
    void OnPointerDown(const PointerEvent&) override { _speed = 0; }

    void ApplyLayout() override;

private:
    void OnValidate() const override;
    void OnLateFrame() override;
    void OnDisable() override { _speed = 0; }

    /// By how much the content is taller than the window.
    float Travel() const;
    /// How far the content's top is above the window's.
    float Offset() const;
    void SetOffset(float offset);

    float _speed = 0;  // canvas units a second, upward
    bool _isDragged = false;

    SCENE_FIELDS(ScrollView, content)
};

}  // namespace gobble
