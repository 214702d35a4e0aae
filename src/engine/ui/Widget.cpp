/*
 * Ties one rectangle to another: SetAnchor stores the target with a fraction and an offset for
 * each edge, and ApplyLayout works the rectangle out anew on each call.
 */
#include "engine/ui/Widget.h"

namespace gobble {

int Widget::Width() const {
    return RoundToInt(RectTransform::RectOf(GetTransform()).width);
}

int Widget::Height() const {
    return RoundToInt(RectTransform::RectOf(GetTransform()).height);
}

void Widget::SetAnchor(Ref<Transform> target, Side left, Side bottom, Side right, Side top) {
    if (!GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    _target = target;
    _anchors = {{left.relative, bottom.relative}, {right.relative, top.relative}};
    _minOffset = {left.offset, bottom.offset};
    _maxOffset = {right.offset, top.offset};
    ApplyLayout();
}

void Widget::ApplyLayout() {
    const Ref<Transform> parent = GetTransform().Parent();
    // Without a target or a parent the rectangle stays as it was last set.
    if (!_target || !parent) return;
    const Rect target = RectTransform::RectOf(*_target);
    // Goes through world space, as target and parent may lie in different branches. A target from
    // x = -100, 200 wide, gives -100 + 200 * 0.5 = 0 for fraction 0.5.
    const auto pointAt = [&](Vec2 fractions) -> Vec2 {
        return parent->InverseTransformPoint(_target->TransformPoint({target.Min() + target.Size() * fractions, 0}));
    };
    GetComponent<RectTransform>()->Cover(
        Rect::FromCorners(pointAt(_anchors.min) + _minOffset, pointAt(_anchors.max) + _maxOffset));
}

}  // namespace gobble
