#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class RigidBody;
class Rotator;
}  // namespace gobble

namespace gobble::game {

enum class RigidbodyActionType { Static, Dynamic };
ENUM_NAMES(RigidbodyActionType, Static, Dynamic)

/// When an action of a track fires. None never does.
enum class StartActionMoment { OnStart, OnEnd, None };
ENUM_NAMES(StartActionMoment, OnStart, OnEnd, None)
using RigidbodyActionTime = StartActionMoment;
using RotatorActionTime = StartActionMoment;

enum class RotatorActionType { Stop, Play };
ENUM_NAMES(RotatorActionType, Stop, Play)

enum class ActionStatus { Pause, Resume };
ENUM_NAMES(ActionStatus, Pause, Resume)

/// A mechanism of a level that the solution can halt and let go on.
class IPausableObject {
public:
    virtual ~IPausableObject() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

// Every action's Delay is in seconds from the moment that it is triggered; its name is a label for the designer.

/// Starts or stops something that spins.
struct RotatorActionItem {
    std::string name = "Rotator";
    Ref<gobble::Rotator> Rotator;
    RotatorActionType Type = RotatorActionType::Stop;
    RotatorActionTime Time = RotatorActionTime::OnStart;
    float Delay = 0;

    RECORD_FIELDS(RotatorActionItem, name, Rotator, Type, Time, Delay)
};

/// Makes a body kinematic or simulated.
struct RigidbodyActionItem {
    std::string name = "Rigidbody";
    Ref<RigidBody> Rigidbody;
    RigidbodyActionType Type = RigidbodyActionType::Static;
    RigidbodyActionTime Time = RigidbodyActionTime::OnStart;
    float Delay = 0;

    RECORD_FIELDS(RigidbodyActionItem, name, Rigidbody, Type, Time, Delay)
};

/// Carries an object to a point of the level's plane, and then lets its body go or holds it.
struct PositionChandeItem {
    std::string name = "Position Changer";
    Ref<SceneObject> TargetObject;
    Vec2 EndPosition{0.0f};
    StartActionMoment ActionMoment = StartActionMoment::OnStart;
    float MoveSecond = 0.5f;
    RigidbodyActionType BodyOnEnd = RigidbodyActionType::Dynamic;
    float Delay = 0;

    RECORD_FIELDS(PositionChandeItem, name, TargetObject, EndPosition, ActionMoment, MoveSecond, BodyOnEnd, Delay)
};

/// Removes an object, a component, or both; either may be left empty.
struct DestroyObjectItem {
    std::string name = "Destroy Object";
    Ref<SceneObject> TargetObject;
    Ref<Component> TargetComponent;
    StartActionMoment ActionMoment = StartActionMoment::OnStart;
    float Delay = 0;

    RECORD_FIELDS(DestroyObjectItem, name, TargetObject, TargetComponent, ActionMoment, Delay)
};

/// Pauses or resumes every mechanism of an object.
struct ActionStatustItem {
    std::string name = "Action Status";
    Ref<SceneObject> PausableObject;
    float Delay = 0;
    StartActionMoment ActionMoment = StartActionMoment::OnStart;
    game::ActionStatus Status = game::ActionStatus::Pause;

    RECORD_FIELDS(ActionStatustItem, name, PausableObject, Delay, ActionMoment, Status)
};

/// One stroke of a level's solution, in world units of the plane z = 0 and in the order of drawing.
struct TrackItem {
    std::string name = "TRACK 1 -----";
    float startDelay = 0;  // seconds; the replay waits at least kLeastStartDelay
    std::vector<Vec2> positions;
    std::vector<RigidbodyActionItem> RigidbodyAction;
    std::vector<RotatorActionItem> RotatorAction;
    std::vector<PositionChandeItem> PositionChangeAction;
    std::vector<ActionStatustItem> ActionStatus;
    std::vector<DestroyObjectItem> DestroyObject;

    static constexpr float kLeastStartDelay = 0.5f;

    RECORD_FIELDS(TrackItem, name, startDelay, positions, RigidbodyAction, RotatorAction, PositionChangeAction,
                  ActionStatus, DestroyObject)
};

}  // namespace gobble::game
