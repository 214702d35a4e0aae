#pragma once

#include "engine/render/Renderer.h"

namespace gobble {

/// The top of a user interface. Its world is the screen: the Position() of anything below it is a screen point.
/// What is below is drawn in hierarchy order, so a later sibling covers an earlier one.
/// A canvas inside another only gives its branch a sort order of its own.
class Canvas final : public Component, public IOverlay {
public:
    /// Higher is drawn later, and touched first.
    int sortOrder = 0;
    /// Always wholly on the screen; a screen of another shape shows more on one axis.
    Vec2 referenceSize{1080, 1920};

    /// Those that are enabled, in the order in which they are drawn.
    static std::vector<Ref<Canvas>> BackToFront();
    /// Brings every shown rectangle up to date. The engine does this once a frame.
    static void ArrangeAll();

    bool IsRoot() const;
    /// Screen pixels to a canvas unit.
    float Scale() const;
    /// The screen in canvas units, around the origin.
    Rect Area() const;

    int OverlayOrder() const override { return sortOrder; }
    void DrawOverlay(Painter& painter) override;

private:
    void OnValidate() const override;
    void OnEnable() override;
    void OnDisable() override;

    void Arrange();

    Vec2 _arrangedScreenSize{0.0f};

    SCENE_FIELDS(Canvas, sortOrder, referenceSize)
};

}  // namespace gobble
