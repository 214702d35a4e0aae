/*
 * Records how an object stands and looks when this is made, and later writes changes to whichever
 * component holds the value. Offset, scale and rotation are worked out from the recorded pose, so
 * repeated calls do not add up. Colour belongs to a UiGroup or else a Renderer, a sprite to a
 * SpriteRenderer or else a UiImage. The setters use the transform unchecked, so callers must ask
 * Exists() first.
 */
#include "engine/motion/AnimatedObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

namespace gobble {

AnimatedObject::AnimatedObject(Ref<Transform> transform) : _transform(transform) {
    if (!transform) return;
    const Ref<RectTransform> rect = transform->GetComponent<RectTransform>();
    _restPosition = rect ? rect->AnchoredPosition() : Vec2(transform->LocalPosition());
    _restScale = transform->LocalScale();
    _restRotation = transform->LocalRotation();
    _restColor = CurrentColor();
    if (const Asset<Sprite>* sprite = SpriteField()) _restSprite = *sprite;
    _isActiveAtRest = transform->GetObject().IsActive();
}

void AnimatedObject::SetOffset(Vec2 offset) const {
    if (const Ref<RectTransform> rect = _transform->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(_restPosition + offset);
    } else {
        // Depth is not animated: z is read afresh, so a change made to it meanwhile survives.
        _transform->SetLocalPosition(Vec3(_restPosition + offset, _transform->LocalPosition().z));
    }
}

void AnimatedObject::SetScale(Vec2 factors) const {
    _transform->SetLocalScale(_restScale * Vec3(factors, 1));
}

void AnimatedObject::SetRotation(float degrees) const {
    _transform->SetLocalRotation(_restRotation * AngleAxis(degrees, kForward));
}

void AnimatedObject::SetColor(Color color) const {
    if (const Ref<UiGroup> group = _transform->GetComponent<UiGroup>()) {
        group->SetColor(color);
    } else if (const Ref<Renderer> renderer = _transform->GetComponent<Renderer>()) {
        renderer->SetColor(color);
    }
}

void AnimatedObject::SetAlpha(float alpha) const {
    // Starts from the present colour and not the one at rest, so a colour set just before keeps
    // its hue.
    SetColor(CurrentColor().WithAlpha(Clamp01(alpha)));
}

void AnimatedObject::SetSprite(const Asset<Sprite>& sprite) const {
    if (Asset<Sprite>* field = SpriteField()) *field = sprite;
}

void AnimatedObject::SetActive(bool isActive) const {
    _transform->GetObject().SetActive(isActive);
}

Color AnimatedObject::CurrentColor() const {
    if (const Ref<UiGroup> group = _transform->GetComponent<UiGroup>()) return group->GetColor();
    if (const Ref<Renderer> renderer = _transform->GetComponent<Renderer>()) return renderer->GetColor();
    return kWhite;
}

// The pointer leads into the component itself, so writing through it changes what is shown. Use it
// at once and do not keep it, for the component may go away.
Asset<Sprite>* AnimatedObject::SpriteField() const {
    if (const Ref<SpriteRenderer> renderer = _transform->GetComponent<SpriteRenderer>()) return &renderer->sprite;
    if (const Ref<UiImage> image = _transform->GetComponent<UiImage>()) return &image->sprite;
    return nullptr;
}

}  // namespace gobble
