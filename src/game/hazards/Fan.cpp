/*
 * Starts the fans and their common sound, and hands each fan's force to its wind particles. The
 * controller must gather the fans first, as the sound plays only if the list has any.
 */
#include "game/hazards/Fan.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/scene/Scenes.h"

namespace gobble::game {

void Fan::Initialize() {
    _windEffect->Stop();
    if (_propellerContainer) _propellerContainer->SetActive(true);
}

void Fan::Activate() {
    if (_propellerContainer) _propellerContainer->SetActive(true);
    _windEffect->Play();
    // Passes the force set in the scene on to the effect, which holds its own copy.
    SetForce(_force);
}

void Fan::SetForce(float force) {
    _force = force;
    _windEffect->collisionForce = force;
}

void FanController::Initialize() {
    FetchSound("Fan");
    _fans = Scenes::FindAll<Fan>();
    for (const Ref<Fan>& fan : _fans) fan->Initialize();
}

void FanController::Activate() {
    for (const Ref<Fan>& fan : _fans) fan->Activate();
    if (_fans.empty()) {
        StopSounds();
    } else {
        PlaySounds();
    }
    FollowPauseAndResume();
}

void FanController::Deactivate() {
    for (const Ref<Fan>& fan : _fans) {
        if (fan) fan->Deactivate();
    }
    StopFollowing();
}

}  // namespace gobble::game
