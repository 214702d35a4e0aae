#pragma once

#include "game/level/TutorialController.h"

namespace gobble {
class Collider;
}

namespace gobble::game {

class CollidersTrigger;

/// The hand of the first level: shown while the player is not erasing, and gone for good once the freed character
/// reaches its zone.
class TutorialFirstLevel final : public Component, public ITutorial {
public:
    bool Active = false;

    void Initialize() override;
    void FirstShow() override;
    void Continue() override;
    void OnErasureOn() override;
    void OnErasureOff() override;
    void OnManHitWoman() override {}
    void Stop() override;

    bool IsTriggered() const { return _isTriggered; }

private:
    void OnTriggerEntered(Collider& other);
    void SetShown(bool shown);

    Ref<CollidersTrigger> _collidersTrigger;
    // A character's colliders are made when it starts, so the trigger waits for any collider under this object.
    Ref<Transform> _colliderToTrigger;
    bool _isTriggered = false;

    SCENE_FIELDS(TutorialFirstLevel, _collidersTrigger, _colliderToTrigger)
};

}  // namespace gobble::game
