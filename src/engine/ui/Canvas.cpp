/*
 * Lays out and draws user interfaces. Enabled canvases sit in a shared list; ArrangeAll fits the
 * root ones to the screen and places what is below them. DrawOverlay walks the branch of one
 * canvas, multiplying tints on the way down, and leaves out nested canvases, which are overlays
 * with a sort order of their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Error.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiGroup.h"

namespace gobble {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

/// What the object does to the colours at and below it.
Color TintOf(const SceneObject& object) {
    Color tint = kWhite;
    if (const auto group = object.GetComponent<UiGroup>(); group && group->IsEnabled()) tint.a = Clamp01(group->alpha);
    if (const auto control = object.GetComponent<Control>(); control && !control->interactable) {
        // With a group alpha of 0.5 and the default disabledTint, the result is 0.68, 0.66, 0.66
        // at alpha 0.5.
        tint = tint * control->disabledTint;
    }
    return tint;
}

void DrawRenderers(Painter& painter, const SceneObject& object, const Color& tint) {
    for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (const Ref<Graphic> graphic = renderer.As<Graphic>()) {
            graphic->RenderTinted(painter, tint);
        } else {
            renderer->Render(painter);
        }
    }
}

void DrawBranch(Painter& painter, const Transform& transform, Color tint) {
    const SceneObject& object = transform.GetObject();
    tint = tint * TintOf(object);
    // Tints multiply down the branch, so nothing below could show either.
    if (tint.a <= 0) return;
    DrawRenderers(painter, object, tint);

    // The clip is set after the object's own renderers have drawn, so it cuts only what is below.
    const auto clip = object.GetComponent<Clip>();
    const bool isClipped = clip && clip->IsEnabled();
    if (isClipped) {
        painter.SetTransform(transform.LocalToWorld());
        painter.PushClip(RectTransform::RectOf(transform));
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform& child = transform.Child(i);
        if (child.GetObject().IsActive() && !child.GetComponent<Canvas>()) DrawBranch(painter, child, tint);
    }
    if (isClipped) painter.PopClip();
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::BackToFront() {
    std::vector<Ref<Canvas>> canvases;
    // The list is in order of enabling, so it is first matched against AllObjects; the stable sort
    // then keeps that order among equal sortOrder values.
    for (const SceneObject* object : Scenes::AllObjects()) {
        for (const Ref<Canvas>& canvas : enabledCanvases) {
            if (&canvas->GetObject() == object) canvases.push_back(canvas);
        }
    }
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return canvases;
}

void Canvas::ArrangeAll() {
    for (const Ref<Canvas>& canvas : enabledCanvases) canvas->Arrange();
}

bool Canvas::IsRoot() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::Scale() const {
    if (!IsRoot()) return GetTransform().Parent()->GetComponentInParent<Canvas>()->Scale();
    // For the default size, a 1080 by 2400 screen gives 1 and 1.25. The smaller one keeps the
    // whole reference size visible, and Area is then 2400 units high.
    const Vec2 fit = Screen::Size() / referenceSize;
    return std::min(fit.x, fit.y);
}

Rect Canvas::Area() const {
    const Vec2 half = Screen::Size() / (2 * Scale());
    return Rect::FromCorners(-half, half);
}

void Canvas::DrawOverlay(Painter& painter) {
    Arrange();
    Color tint = kWhite;
    // DrawBranch starts at this canvas, so the tints of what is above a nested one are gathered
    // here.
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        tint = tint * TintOf(above->GetObject());
    }
    DrawBranch(painter, GetTransform(), tint);
}

void Canvas::OnValidate() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) throw ArgumentError("referenceSize must be above zero");
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    Arrange();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

void Canvas::Arrange() {
    if (!IsRoot()) return;
    Transform& transform = GetTransform();
    transform.SetPosition({Screen::Size() / 2.0f, 0});
    transform.SetLocalScale(Scale());

    // Hidden screens are asked where their parts stand, but cannot move unless the screen does.
    const bool isResized = std::exchange(_arrangedScreenSize, Screen::Size()) != Screen::Size();
    // The stored size starts at zero, so the first pass on a real screen also reaches inactive
    // objects.
    ArrangeChildren(transform, Area(), isResized ? Search::IncludeInactive : Search::ActiveOnly);
}

}  // namespace gobble
