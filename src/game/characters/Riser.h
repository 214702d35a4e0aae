#pragma once

#include "game/characters/Behaviours.h"

namespace gobble::game {

class CharacterController;
class EyeLookSystem;
class SoftBody;

/// Keeps a character's size, and fits its ring, its face and the hole around it to that size.
class Riser final : public Component, public IRiseable {
public:
    int Size() const override { return _size; }
    float BaseContentScale() const override { return _baseContentScale; }
    void Initialize(BaseSoftCharacter& character, Transform& content, const RiserInterpolationData& ranges) override;
    /// Gains at least 1.
    void Rise(RiserAbsorbData data) override;

    float GetColliderRadius() const { return OnLine(_ranges.MinSizeAndRadius, _ranges.MaxSizeAndRadius, _size); }
    float GetContentScale() const { return OnLine(_ranges.MinSizeToScale, _ranges.MaxSizeToScale, _size); }
    float GetSpringForce() const { return OnSegment(_ranges.MinSizeToSpring, _ranges.MaxSizeToSpring, _size); }

private:
    void UpdateSize();

    float _baseContentScale = 1;
    int _size = 0;  // a level may start a character grown
    Ref<SoftBody> _mySoftBody;
    Ref<Transform> _content;
    Ref<EyeLookSystem> _eyeLookSystem;
    RiserInterpolationData _ranges;
    Ref<CharacterController> _characterController;
    Ref<BaseSoftCharacter> _myCharacter;

    SCENE_FIELDS(Riser, _size)
};

}  // namespace gobble::game
