#pragma once

#include "engine/core/Math.h"

namespace gobble {
class Transform;
}

namespace gobble::game {

/// Something that a laser beam harms. It sits on the object of a rigid body.
class IHitLazer {
public:
    virtual ~IHitLazer() = default;
    /// Called in every physics step in which a beam ends on the body.
    virtual void HitLaser() = 0;
};

/// Something that a bomb's explosion acts on.
class IHitBomb {
public:
    virtual ~IHitBomb() = default;
    /// Whether the blast throws it at the camera instead of away from the bomb.
    virtual bool FlyToCamera() const = 0;
    virtual bool IgnoreBombForce() const = 0;
    /// These two are called once for each of its colliders within the area.
    virtual void ActionInBombBlastArea(Transform& bomb) = 0;
    virtual void ActionInBombCollisionArea(Transform& bomb) = 0;
};

/// Something that a bubble can capture and carry.
class IBubbleInteractable {
public:
    virtual ~IBubbleInteractable() = default;
    /// What is drawn into the bubble.
    virtual Transform& BubbleTransform() const = 0;
    virtual bool CanEnterBubble() const = 0;
    /// Its own physics should rest from the first of these two until the second, when it has reached the centre.
    virtual void StartEnterBubble() = 0;
    virtual void EndEnterBubble() = 0;
    virtual void OnBubbleBurst() = 0;
};

/// Something that bees chase.
class IBeeTarget {
public:
    virtual ~IBeeTarget() = default;
    virtual Vec3 Position() const = 0;
};

/// Something that an enemy chases.
class ITargetForEnemy {
public:
    virtual ~ITargetForEnemy() = default;
    virtual Transform& transform() const = 0;
};

}  // namespace gobble::game
