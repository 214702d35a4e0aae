#pragma once

#include "engine/scene/Component.h"

namespace gobble {

struct DataNode;
struct ReadContext;

/// The point or box of its parent that a rectangle holds on to, in fractions from the bottom left.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    /// A name such as TopLeft or Fill, a point [x, y], or a box [left, bottom, right, top].
    void ReadFrom(const DataNode& node, const ReadContext& context);
};

/// Distances inward from the edges of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Rect Shrink(const Rect& rect) const;
    /// What they take from the width and the height.
    Vec2 Total() const { return {left + right, bottom + top}; }

    /// One number for all, [sides, ends], or [left, bottom, right, top].
    void ReadFrom(const DataNode& node, const ReadContext& context);
};

/// Gives its object a rectangle that follows the parent's, and keeps the Transform on the rectangle's pivot.
/// Moving the Transform, as a tween does, moves the rectangle along. Lengths are canvas units.
class RectTransform final : public Component {
public:
    /// In the object's own space. An object without a RectTransform shares the rectangle of its parent.
    static Rect RectOf(const Transform& transform);
    /// The box around that rectangle, in screen pixels.
    static Rect ScreenRectOf(const Transform& transform);

    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// The size it is to have now, whatever the anchors.
    void SetSize(Vec2 size);

    /// How far the pivot is from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    const Anchors& GetAnchors() const { return _anchor; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }

    /// Moves and resizes it to cover `rect`, given in the parent's space.
    void Cover(const Rect& rect);

    /// Puts the Transform where it belongs in the parent's rectangle, and returns the object's own.
    Rect Place(const Rect& parentRect);

private:
    void OnEnable() override { Place(ParentRect()); }

    Rect ParentRect() const;
    Rect AnchorBox(const Rect& parentRect) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    Vec2 PositionIn(const Rect& parentRect) const;
    void MoveTo(Vec2 position, const Rect& parentRect);

    Anchors _anchor;
    Edges _inset;  // taken off the anchor box
    Vec2 _position{0.0f};
    Vec2 _size{0.0f};  // added to the anchor box
    Vec2 _pivot{0.5f};
    Vec2 _placedAt{0.0f};  // a Transform found elsewhere has been moved by someone else

    SCENE_FIELDS(RectTransform, _anchor, _inset, _position, _size, _pivot)
};

}  // namespace gobble
