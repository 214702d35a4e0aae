#include "engine/motion/AnimatedObject.h"

#include "engine/render/SpriteRenderer.h"

namespace gobble {

AnimatedObject::AnimatedObject(Ref<Transform> transform) : _transform(transform) {
    if (!transform) return;
    _restPosition = transform->LocalPosition();
    _restScale = transform->LocalScale();
    _restRotation = transform->LocalRotation();
    _restColor = CurrentColor();
    if (const Asset<Sprite>* sprite = SpriteField()) _restSprite = *sprite;
    _isActiveAtRest = transform->GetObject().IsActive();
}

void AnimatedObject::SetOffset(Vec2 offset) const {
    _transform->SetLocalPosition(Vec3(_restPosition + offset, _transform->LocalPosition().z));
}

void AnimatedObject::SetScale(Vec2 factors) const {
    _transform->SetLocalScale(_restScale * Vec3(factors, 1));
}

void AnimatedObject::SetRotation(float degrees) const {
    _transform->SetLocalRotation(_restRotation * AngleAxis(degrees, kForward));
}

void AnimatedObject::SetColor(Color color) const {
    if (const Ref<Renderer> renderer = _transform->GetComponent<Renderer>()) renderer->SetColor(color);
}

void AnimatedObject::SetAlpha(float alpha) const {
    SetColor(CurrentColor().WithAlpha(Clamp01(alpha)));
}

void AnimatedObject::SetSprite(const Asset<Sprite>& sprite) const {
    if (Asset<Sprite>* field = SpriteField()) *field = sprite;
}

void AnimatedObject::SetActive(bool isActive) const {
    _transform->GetObject().SetActive(isActive);
}

Color AnimatedObject::CurrentColor() const {
    if (const Ref<Renderer> renderer = _transform->GetComponent<Renderer>()) return renderer->GetColor();
    return kWhite;
}

Asset<Sprite>* AnimatedObject::SpriteField() const {
    if (const Ref<SpriteRenderer> renderer = _transform->GetComponent<SpriteRenderer>()) return &renderer->sprite;
    return nullptr;
}

}  // namespace gobble
