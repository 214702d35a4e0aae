#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

class BaseSoftCharacter;
class SoftPoint;

/// What an eater or a merger handles of its victim.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual Vec3 Position() const = 0;
    virtual Transform& transform() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsTakeovered() const = 0;
    /// Claims it for good, so that nobody else acts on it.
    virtual void SetTakeovered() = 0;
    virtual float ScaleInMouth() const = 0;
    virtual void Deactivate() = 0;
};

/// One character's absorption of another, as the winner sees it.
struct RiserAbsorbData {
    Ref<SoftPoint> MySoftPoint;  // the two points are empty for a meeting through a bubble
    Ref<BaseSoftCharacter> OtherCharacter;
    Ref<SoftPoint> OtherSoftPoint;
    int AddEat = 0;  // the size to gain
    bool IsMerge = false;
};

/// How a character changes with its size. Each pair is a straight line through two points (size, value).
struct RiserInterpolationData {
    Vec2 MinSizeAndRadius;  // of the ring's spheres
    Vec2 MaxSizeAndRadius;
    Vec2 MinSizeToScale;  // of the face
    Vec2 MaxSizeToScale;
    Vec2 MinSizeToPupil;  // how far the pupils move
    Vec2 MaxSizeToPupil;
    Vec2 MinSizeToSpring;
    Vec2 MaxSizeToSpring;

    RECORD_FIELDS(RiserInterpolationData, MinSizeAndRadius, MaxSizeAndRadius, MinSizeToScale, MaxSizeToScale,
                  MinSizeToPupil, MaxSizeToPupil, MinSizeToSpring, MaxSizeToSpring)
};

/// The value at a size on the line through two points (size, value), which runs on beyond them.
inline float OnLine(Vec2 from, Vec2 to, int size) {
    return from.y + (to.y - from.y) / (to.x - from.x) * (static_cast<float>(size) - from.x);
}

/// The same, but it stays between the two points' values.
inline float OnSegment(Vec2 from, Vec2 to, int size) {
    return Lerp(from.y, to.y, InverseLerp(from.x, to.x, static_cast<float>(size)));
}

/// Swallows a character of the other side.
class IEateble {
public:
    virtual ~IEateble() = default;
    /// During a meal.
    virtual bool IsActive() const = 0;
    virtual void Initialize(BaseSoftCharacter& character) = 0;
    /// Takes the victim after `startDelay` seconds and swallows it in `moveDelay`. False when busy.
    virtual bool Eat(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) = 0;
};

/// Takes in a character of its own side.
class IMergeable {
public:
    virtual ~IMergeable() = default;
    virtual bool IsActive() const = 0;
    virtual void Initialize(BaseSoftCharacter& character) = 0;
    virtual void Merge(IEntity& victim, float startDelay, float moveDelay, RiserAbsorbData data) = 0;
};

/// Keeps a character's size and makes it grow.
class IRiseable {
public:
    virtual ~IRiseable() = default;
    virtual int Size() const = 0;
    /// The face's scale before squashing.
    virtual float BaseContentScale() const = 0;
    virtual void Initialize(BaseSoftCharacter& character, Transform& content, const RiserInterpolationData& ranges) = 0;
    virtual void Rise(RiserAbsorbData data) = 0;
};

/// Propels a character upward.
class IFartable {
public:
    virtual ~IFartable() = default;
    virtual bool IsActive() const = 0;
    virtual void Initialize() = 0;
    virtual void Fart() = 0;
};

}  // namespace gobble::game
