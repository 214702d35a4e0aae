/*
 * Shows and hides its own object as erasing stops and starts, until a collider under the awaited
 * transform enters the trigger. Active gates the touch handlers, so after Stop or the trigger a
 * lifted finger no longer brings the hand back.
 */
#include "game/level/TutorialFirstLevel.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/CollidersTrigger.h"

namespace gobble::game {

void TutorialFirstLevel::Initialize() {
    Active = true;
    if (_collidersTrigger && _colliderToTrigger) {
        _collidersTrigger->EnterAction.Subscribe(this, &TutorialFirstLevel::OnTriggerEntered);
    }
}

void TutorialFirstLevel::OnTriggerEntered(Collider& other) {
    // Colliders of other objects may enter the zone as well and are ignored.
    if (!_colliderToTrigger || !other.GetTransform().IsInside(*_colliderToTrigger)) return;
    _isTriggered = true;
    // Unsubscribed while the trigger still exists, since its object is destroyed below.
    _collidersTrigger->EnterAction.Unsubscribe(this);
    SetShown(false);
    _collidersTrigger->GetObject().Destroy();
    Active = false;
}

void TutorialFirstLevel::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void TutorialFirstLevel::FirstShow() {
    if (Active) SetShown(true);
}

void TutorialFirstLevel::Continue() {
    Active = true;
    SetShown(true);
}

void TutorialFirstLevel::OnErasureOn() {
    if (Active) SetShown(false);
}

void TutorialFirstLevel::OnErasureOff() {
    if (Active) SetShown(true);
}

void TutorialFirstLevel::Stop() {
    Active = false;
    SetShown(false);
}

}  // namespace gobble::game
