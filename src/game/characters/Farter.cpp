/*
 * Plays a sound, releases a cloud and pushes the character upward in timed kicks. Fart does
 * nothing until Initialize has run.
 */
#include "game/characters/Farter.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/EyeLookSystem.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {

void Farter::Initialize() {
    _eyeLookSystem = GetComponentInChildren<EyeLookSystem>();
    _rbs = GetComponentsInChildren<RigidBody>();
    _fartSound = GameManager::Get<SoundController>()->GetSound("Fart");
    _isActive = true;
}

void Farter::Fart() {
    if (!_isActive) return;
    _eyeLookSystem->LookForward();
    _fartSound->Play();

    Transform& cloud = _fartParticles->GetTransform();
    // Detached, the cloud no longer follows the character; its turn is then reset and its x scale
    // used on all axes.
    cloud.SetParent(nullptr);
    cloud.SetRotation(Quat());
    cloud.SetLocalScale(cloud.LocalScale().x);
    _fartParticles->Play();
    StartRoutine(Kick());
}

Routine Farter::Kick() {
    // The count is a float, so a fraction rounds up: 2.5 gives three kicks.
    for (int kick = 0; static_cast<float>(kick) < fartCount; ++kick) {
        for (const Ref<RigidBody>& body : _rbs) body->AddForce(kUp * fartForce, ForceMode::Impulse);
        co_await Seconds(periodicity);
    }
}

}  // namespace gobble::game
