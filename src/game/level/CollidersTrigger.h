/*
 * Turns the trigger callbacks of its object into events, so that code elsewhere can react to
 * colliders without sitting on that object.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gobble {
class Collider;
}

namespace gobble::game {

/// Passes on what enters and leaves its trigger.
class CollidersTrigger final : public Component {
public:
    Event<Collider&> EnterAction;
    Event<Collider&> ExitAction;

private:
    void OnTriggerEnter(Collider& other) override { EnterAction.Raise(other); }
    void OnTriggerExit(Collider& other) override { ExitAction.Raise(other); }
    // Lets go of the listeners, and of whatever their callbacks hold, along with the component.
    void OnDestroy() override {
        EnterAction.Clear();
        ExitAction.Clear();
    }

    SCENE_FIELDS(CollidersTrigger)
};

}  // namespace gobble::game
