/*
 * Looks up the widget on its own object at first use, so the accessors also work before OnCreate
 * has run. Both SetAnchor forms end in one call that pairs a fraction of the target with a pixel
 * offset for each side.
 */
#include "game/screens/UIElement.h"

#include "engine/ui/Widget.h"

namespace gobble::game {

void UIElement::Initialize() {
    // The flag goes up with the first lookup, so the result is kept and not sought again.
    if (!std::exchange(_isInitialized, true)) _widget = GetComponent<gobble::Widget>();
}

Ref<Widget> UIElement::Widget() {
    Initialize();
    return _widget;
}

float UIElement::Alpha() {
    return Widget()->alpha;
}

void UIElement::SetAlpha(float alpha) {
    Widget()->alpha = alpha;
}

void UIElement::SetActive(bool isActive) {
    _active = isActive;
    GetObject().SetActive(isActive);
}

void UIElement::SetAnchor(Ref<Transform> target, Vec2 position, float left, float top, float right, float bottom) {
    // At position (0, 0) a widget of 200 by 100 gets offsets of -100 and 100 across, -50 and 50
    // up.
    const Vec2 halfSize = Vec2(Widget()->Width(), Widget()->Height()) / 2.0f;
    const Vec2 min = position - halfSize;
    const Vec2 max = position + halfSize;
    Widget()->SetAnchor(target, {left, RoundToInt(min.x)}, {bottom, RoundToInt(min.y)}, {right, RoundToInt(max.x)},
                        {top, RoundToInt(max.y)});
}

void UIElement::SetAnchor(Ref<Transform> target, float left, float top, float right, float bottom) {
    Widget()->SetAnchor(target, {0, RoundToInt(left)}, {0, RoundToInt(bottom)}, {1, RoundToInt(right)},
                        {1, RoundToInt(top)});
}

}  // namespace gobble::game
