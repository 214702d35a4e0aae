/*
 * Scrolls by changing the content's anchored position. The offset is not stored but read back from
 * where the content lies, and drags, the wheel, gliding and direct requests all go through
 * SetOffset, which keeps it between 0 and Travel(). Dragging also feeds a smoothed speed, which
 * OnLateFrame uses up after the release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Error.h"
#include "engine/scene/Time.h"

namespace gobble {
namespace {

constexpr float kUnitsPerNotch = 160;
constexpr float kSpeedSmoothing = 20;  // per second
constexpr float kGlideFriction = 3;    // per second
// The decay alone never reaches zero, so slower glides are cut off here.
constexpr float kRestingSpeed = 10;

}  // namespace

float ScrollView::VerticalPosition() const {
    // Content that fits counts as showing its top, which also avoids dividing by zero. With a
    // travel of 400, an offset of 100 gives 0.75.
    return CanScroll() ? Clamp01(1 - Offset() / Travel()) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    ArrangeNow(GetTransform());
    _speed = 0;
    SetOffset((1 - position) * Travel());
}

void ScrollView::CenterOn(const Transform& item) {
    ArrangeNow(GetTransform());
    _speed = 0;
    // Summed from local positions, which hold even while the view pops in from a scale of zero.
    float height = RectTransform::RectOf(item).Center().y;
    for (Ref<const Transform> step = item; step && step != &GetTransform(); step = step->Parent()) {
        height += step->LocalPosition().y;
    }
    // An item 300 below the window's centre raises the offset by 300, before clamping.
    SetOffset(Offset() + RectTransform::RectOf(GetTransform()).Center().y - height);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Transform& window = GetTransform();
    // The difference of two converted points turns pixels into the window's units, and its place
    // on the screen cancels out.
    const float rise = window.InverseTransformPoint({event.position, 0}).y -
                       window.InverseTransformPoint({event.position - event.delta, 0}).y;
    SetOffset(Offset() + rise);
    _isDragged = true;
    if (const float seconds = Time::Delta(Clock::Real); seconds > 0) {
        // At 60 frames a second, a third of the new speed is mixed in. Resting frames count as
        // zero, so a finger held still before lifting leaves little glide.
        _speed = Lerp(_speed, rise / seconds, seconds * kSpeedSmoothing);
    }
}

void ScrollView::OnWheel(float notches) {
    _speed = 0;
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::ApplyLayout() {
    if (!CanScroll()) return;
    if (const float offset = Offset(); offset < 0 || offset > Travel()) SetOffset(offset);
}

void ScrollView::OnValidate() const {
    // Offset() reads the content's local position as a point in the window's space, which is true
    // only of a direct child.
    if (!content || content->GetTransform().Parent() != &GetTransform()) throw ArgumentError("content must be a child");
}

void ScrollView::OnLateFrame() {
    if (_isDragged || std::abs(_speed) < kRestingSpeed) return;
    const float seconds = Time::Delta(Clock::Real);
    SetOffset(Offset() + _speed * seconds);
    _speed *= std::exp(-kGlideFriction * seconds);
}

float ScrollView::Travel() const {
    return content ? std::max(0.0f, content->Size().y - RectTransform::RectOf(GetTransform()).height) : 0;
}

float ScrollView::Offset() const {
    if (!content) return 0;
    const Rect window = RectTransform::RectOf(GetTransform());
    // Place may move the Transform, so it has to come before the position is read below.
    const float top = content->Place(window).Max().y;
    return content->GetTransform().LocalPosition().y + top - window.Max().y;
}

void ScrollView::SetOffset(float offset) {
    if (!content) return;
    // Applied as a difference, since the anchored position need not be 0 at the top. With a travel
    // of 200 and an offset of 150, asking for 250 moves it by 50.
    const float rise = std::clamp(offset, 0.0f, Travel()) - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, rise));
}

}  // namespace gobble
