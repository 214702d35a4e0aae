/*
 * Derives rectangles from the parent's, level by level up to a root canvas, and keeps none of
 * them, so a change higher up shows at the next question. The anchors and the inset give a box in
 * the parent; `_size` is added to it and `_position` is measured from a point in it. MoveTo writes
 * the Transform and remembers the spot in `_placedAt`, by which PositionIn later tells whether
 * someone else has moved it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace gobble {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// Equal min and max on an axis hold on to a point, while 0 and 1 stretch with the parent. Y counts
// upward, so 1 is the top.
const NamedAnchors kNamedAnchors[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

/// Left, bottom, right and top, from one, two or four numbers.
Vec4 ReadSides(const DataNode& node) {
    if (node.IsList() && node.items.size() > 2) {
        Vec4 sides;
        ReadValue(node, sides);
        return sides;
    }
    Vec2 pair;
    ReadValue(node, pair);
    // [10, 20] becomes left 10, bottom 20, right 10, top 20.
    return {pair, pair};
}

}  // namespace

void Anchors::ReadFrom(const DataNode& node, const ReadContext&) {
    if (node.IsList()) {
        // A point comes back as a box without extent: [0.5, 1] gives 0.5, 1 for both min and max.
        const Vec4 sides = ReadSides(node);
        *this = {{sides[0], sides[1]}, {sides[2], sides[3]}};
        return;
    }
    std::vector<std::string_view> names;
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == node.AsText()) {
            *this = anchors;
            return;
        }
        // Needed only for the error below, which is reached when the loop has seen the whole
        // table.
        names.push_back(name);
    }
    detail::FailUnknown(node, "value '" + node.text + "'", names);
}

Rect Edges::Shrink(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

void Edges::ReadFrom(const DataNode& node, const ReadContext&) {
    const Vec4 sides = ReadSides(node);
    *this = {sides[0], sides[1], sides[2], sides[3]};
}

Rect RectTransform::RectOf(const Transform& transform) {
    // Asked before the RectTransform, so a root canvas ends the climb with its own area.
    if (const auto canvas = transform.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->Area();
    if (const auto own = transform.GetComponent<RectTransform>()) return own->LocalRect();
    return transform.Parent() ? RectOf(*transform.Parent()) : Rect{};
}

Rect RectTransform::ScreenRectOf(const Transform& transform) {
    const Rect rect = RectOf(transform);
    Vec2 lower = transform.TransformPoint({rect.Min(), 0});
    Vec2 upper = lower;
    // Under rotation any corner may be the outermost, so all four count; the first is already in
    // `lower` and `upper`.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = transform.TransformPoint({rect.Min() + rect.Size() * corner, 0});
        lower = glm::min(lower, point);
        upper = glm::max(upper, point);
    }
    return Rect::FromCorners(lower, upper);
}

Rect RectTransform::LocalRect() const {
    return RectIn(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    // Undoes the sum in RectIn: in an anchor box 300 wide, a width of 200 is stored as -100. With
    // stretching anchors the rectangle still follows later changes of the parent.
    _size = size - AnchorBox(ParentRect()).Size();
}

Vec2 RectTransform::AnchoredPosition() const {
    return PositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    MoveTo(position, ParentRect());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, since it is measured from them. The distance is kept, so the
    // rectangle itself moves to the new anchor.
    const Vec2 position = AnchoredPosition();
    _anchor = {min, max};
    SetAnchoredPosition(position);
}

void RectTransform::Cover(const Rect& rect) {
    const Rect parentRect = ParentRect();
    _size = rect.Size() - AnchorBox(parentRect).Size();
    // The pivot's place in `rect`, seen from the anchor point. With a left edge at 20, a width of
    // 100 and a pivot of 0.5 it lies at 70; from an anchor point at 50 that is 20.
    MoveTo(rect.Min() + rect.Size() * _pivot - AnchorPoint(parentRect), parentRect);
}

Rect RectTransform::Place(const Rect& parentRect) {
    // Not a no-op: an untouched Transform is shifted to the anchor point's present place, and one
    // moved from outside has its spot taken over as the new position.
    MoveTo(PositionIn(parentRect), parentRect);
    return RectIn(parentRect);
}

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? RectOf(*parent) : Rect{};
}

Rect RectTransform::AnchorBox(const Rect& parentRect) const {
    const Vec2 origin = parentRect.Min();
    const Vec2 size = parentRect.Size();
    return _inset.Shrink(Rect::FromCorners(origin + size * _anchor.min, origin + size * _anchor.max));
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    const Rect box = AnchorBox(parentRect);
    // For a stretched box the pivot picks the point within it; for a point anchor without inset it
    // makes no difference.
    return box.Min() + box.Size() * _pivot;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vec2 size = AnchorBox(parentRect).Size() + _size;
    // The object's origin is its pivot, so a width of 100 with a pivot of 0.25 runs from -25 to
    // 75.
    return Rect::FromCorners(-size * _pivot, size * (1.0f - _pivot));
}

Vec2 RectTransform::PositionIn(const Rect& parentRect) const {
    const Vec2 local = GetTransform().LocalPosition();
    // Exact comparison works because MoveTo stores the very value it writes. While they match, the
    // stored position must be used: the parent may have been resized since, and a difference from
    // the new anchor point would be wrong.
    return local == _placedAt ? _position : local - AnchorPoint(parentRect);
}

void RectTransform::MoveTo(Vec2 position, const Rect& parentRect) {
    _position = position;
    _placedAt = AnchorPoint(parentRect) + position;
    // Only x and y belong to the layout; z stays as it was set.
    GetTransform().SetLocalPosition({_placedAt, GetTransform().LocalPosition().z});
}

}  // namespace gobble
