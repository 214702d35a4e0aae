#pragma once

#include "engine/ui/RectTransform.h"

namespace gobble {

/// A component that sizes or moves rectangles whenever its canvas is arranged.
class ILayoutRule {
public:
    virtual ~ILayoutRule() = default;
    virtual void ApplyLayout() = 0;
};

/// Brings the rectangles at and below an object up to date at once, instead of at the end of the frame.
void ArrangeNow(Transform& transform);
/// The same for all that is below an object whose own rectangle is `rect`.
void ArrangeChildren(const Transform& transform, const Rect& rect, Search search);

/// Lines up the active children that have a RectTransform, each at its own size, from the left and from the top.
class Layout : public Component, public ILayoutRule {
public:
    Vec2 spacing{0.0f};
    Edges padding;
    Anchors align;            // where the children gather in the rectangle, and each one in its cell
    bool fitContent = false;  // grows and shrinks with the children: a row in width, the others in height

    void ApplyLayout() final;

private:
    virtual int ColumnsFor(int itemCount) const = 0;
    /// 0 for the width, 1 for the height.
    virtual int GrowingAxis() const { return 1; }

    SCENE_FIELDS(Layout, spacing, padding, align, fitContent)
};

/// Puts its children side by side.
class RowLayout final : public Layout {
    int ColumnsFor(int itemCount) const override { return itemCount; }
    int GrowingAxis() const override { return 0; }

    SCENE_FIELDS(RowLayout)
};

/// Puts its children one below the other.
class ColumnLayout final : public Layout {
    int ColumnsFor(int) const override { return 1; }

    SCENE_FIELDS(ColumnLayout)
};

/// Puts its children in rows of equal length.
class GridLayout final : public Layout {
public:
    int columns = 3;

private:
    int ColumnsFor(int itemCount) const override { return std::min(columns, itemCount); }

    SCENE_FIELDS(GridLayout, columns)
};

}  // namespace gobble
