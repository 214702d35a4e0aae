/*
 * Finds what a touch at a screen point would hit by walking the canvases in the reverse of their
 * drawing order, then casting a ray into the world. TouchPointOf works the other way round: it
 * proposes points on an object and returns the first at which the hit test leads back to it.
 */
#include "engine/ui/HitTest.h"

#include <ranges>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"

namespace gobble {
namespace {

bool Covers(const Transform& transform, Vec2 point) {
    const Vec3 scale = transform.WorldScale();
    // InverseTransformPoint gives 0 for a flattened axis, which could fall inside the rectangle,
    // so such objects are ruled out first.
    if (scale.x == 0 || scale.y == 0) return false;
    return RectTransform::RectOf(transform).Contains(transform.InverseTransformPoint({point, transform.Position().z}));
}

bool CatchesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [&object](const auto& component) {
        if (!component->IsEnabled()) return false;
        // A graphic answers by blocksPointer alone; another enabled component on the same object
        // can still catch the touch.
        if (const auto* graphic = dynamic_cast<Graphic*>(component.get())) return graphic->blocksPointer;
        return dynamic_cast<IPointerHandler*>(component.get()) && object.GetComponent<RectTransform>();
    });
}

Ref<SceneObject> FrontMost(const Transform& transform, Vec2 point) {
    SceneObject& object = transform.GetObject();
    // Such a group takes its whole branch out, so the touch falls through to what lies behind.
    if (const auto group = object.GetComponent<UiGroup>(); group && group->IsEnabled() && !group->blocksPointer) {
        return nullptr;
    }
    if (const auto clip = object.GetComponent<Clip>(); clip && clip->IsEnabled() && !Covers(transform, point)) {
        return nullptr;
    }
    // The last child goes first, as it is drawn on top. Children are tried before this object's
    // own rectangle, since they may reach beyond it.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        const Transform& child = transform.Child(i);
        if (!child.GetObject().IsActive() || child.GetComponent<Canvas>()) continue;
        if (const Ref<SceneObject> hit = FrontMost(child, point)) return hit;
    }
    return CatchesTouches(object) && Covers(transform, point) ? &object : nullptr;
}

/// The middle first, then points around it, for an object that is partly covered.
std::vector<Vec2> PointsToTry(const SceneObject& object) {
    if (!object.GetComponentInParent<Canvas>()) return {HitTest::ScreenPointOf(object)};
    const Rect box = RectTransform::ScreenRectOf(object.GetTransform());
    std::vector<Vec2> points;
    // A box at (100, 200) of size 200 by 100 gives (200, 250), then (130, 250) and (270, 250),
    // before the other two rows.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) points.push_back(box.Min() + box.Size() * Vec2(x, y));
    }
    return points;
}

}  // namespace

Ref<SceneObject> HitTest::UiAt(Vec2 point) {
    const std::vector<Ref<Canvas>> canvases = Canvas::BackToFront();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
        if (const Ref<SceneObject> hit = FrontMost(canvas->GetTransform(), point)) return hit;
    }
    return nullptr;
}

Ref<SceneObject> HitTest::ObjectAt(Vec2 point) {
    // Whatever a canvas catches hides the world behind it.
    if (const Ref<SceneObject> ui = UiAt(point)) return ui;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Physics::CastRay(camera->ScreenRay(point), camera->farClip);
    return hit ? &hit->collider->GetObject() : nullptr;
}

bool HitTest::IsPointerOverUi() {
    return IsOverUi(Input::PointerPosition());
}

Vec2 HitTest::ScreenPointOf(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    if (object.GetComponentInParent<Canvas>()) return RectTransform::ScreenRectOf(transform).Center();
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, the world position itself is used.
    return camera ? camera->WorldToScreen(transform.Position()) : transform.Position();
}

std::optional<Vec2> HitTest::TouchPointOf(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    const Ref<Control> control = object.GetComponentInParent<Control>();
    // For an icon inside a button, a hit on the button or on anything below it counts.
    const Transform& whole = control ? control->GetTransform() : object.GetTransform();
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
    for (const Vec2& point : PointsToTry(object)) {
        const Ref<SceneObject> hit = screen.Contains(point) ? ObjectAt(point) : nullptr;
        if (hit && hit->GetTransform().IsInside(whole)) return point;
    }
    return std::nullopt;
}

}  // namespace gobble
