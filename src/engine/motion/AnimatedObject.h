#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace gobble {

class Sprite;

/// An object as animations see it: a rest pose and look, taken when this is made, and ways to depart from them.
/// Colour and sprite do nothing to an object that shows neither.
class AnimatedObject {
public:
    explicit AnimatedObject(Ref<Transform> transform);

    bool Exists() const { return static_cast<bool>(_transform); }
    bool Is(const Transform& transform) const { return _transform == &transform; }

    Color RestColor() const { return _restColor; }
    const Asset<Sprite>& RestSprite() const { return _restSprite; }
    bool IsActiveAtRest() const { return _isActiveAtRest; }

    /// These three are relative to the rest pose, so that one animation fits objects that stand differently.
    void SetOffset(Vec2 offset) const;
    void SetScale(Vec2 factors) const;
    void SetRotation(float degrees) const;

    void SetColor(Color color) const;
    void SetAlpha(float alpha) const;
    void SetSprite(const Asset<Sprite>& sprite) const;
    void SetActive(bool isActive) const;

private:
    Color CurrentColor() const;
    /// Null if the object shows no sprite.
    Asset<Sprite>* SpriteField() const;

    Ref<Transform> _transform;
    Vec2 _restPosition;
    Vec3 _restScale;
    Quat _restRotation;
    Color _restColor;
    Asset<Sprite> _restSprite;
    bool _isActiveAtRest = false;
};

}  // namespace gobble
