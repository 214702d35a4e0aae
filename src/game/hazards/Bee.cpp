/*
 * Flies bees at their targets, finds them new ones and removes the dead. BeeController deals each
 * bee a target, Bee hands it to its flyer, and the flyer steers the rigid body in every physics
 * step. News travels back by events: a lost target goes from the flyer through Bee to the
 * controller, and a death goes from HitLaser to the controller, which destroys the bee. The two
 * static events are shared by all bees, so one subscription hears them all.
 */
#include "game/hazards/Bee.h"

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/hazards/Blast.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float AngleOf(Vec3 direction) {
    return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

}  // namespace

void BeeFlyerBehavior::Initialize() {
    _rigidBody = GetComponent<RigidBody>();
}

void BeeFlyerBehavior::Fly(IBeeTarget& target) {
    _currentTarget = target;
    IsFlying = true;
    _targetPosition = target.Position();
    _isEventNoTargetActivated = false;
}

void BeeFlyerBehavior::StopFlying() {
    _currentTarget = nullptr;
    IsFlying = false;
    _targetPosition = Vec3(0);
    if (_rigidBody) {
        _rigidBody->SetVelocity(Vec3(0));
        _rigidBody->SetAngularVelocity(Vec3(0));
    }
}

void BeeFlyerBehavior::OnPhysicsStep() {
    if (!IsFlying) return;
    const bool hasTarget = static_cast<bool>(_currentTarget);
    if (hasTarget) _targetPosition = _currentTarget->Position();

    const Vec3 position = _rigidBody->Position();
    const Vec3 direction = Normalized(_targetPosition - position);
    GetTransform().SetRotation(AngleAxis(AngleOf(direction), kForward));

    --_timerDelayCollision;
    // The timer was lowered before this test, so a drawn 3 pushes for two steps. The pull never
    // stops: with the default strengths, a push straight away from the target wins by 30 - 15 = 15
    // per unit of mass.
    const Vec3 away = _timerDelayCollision > 0 ? _dirAwayCollision * _impulsCollision : Vec3(0);
    _rigidBody->AddForce((away + direction * _impulsForward) * _rigidBody->Mass());

    if (!hasTarget && !_isEventNoTargetActivated) {
        // Set before raising: the controller may answer with a new target through Fly, which
        // clears the flag for the new flight.
        _isEventNoTargetActivated = true;
        _eventNoTarget.Raise();
    }
}

void BeeFlyerBehavior::OnContactStay(const Contact& contact) {
    if (!IsFlying) return;
    // Each step of a lasting touch draws the delay afresh and so restarts the countdown.
    _timerDelayCollision = Random::Range(_delayAfterCollision.x, _delayAfterCollision.y);
    const Vec3 away = Normalized(_rigidBody->Position() - contact.point);
    const float turn = Random::Range(-_dirAwayOffset, _dirAwayOffset);
    _dirAwayCollision = AngleAxis(turn, kForward) * away;
}

void Bee::Initialize() {
    _flyerBehavior = GetComponent<IBeeFlyerBehavior>();
    _flyerBehavior->EventNoTarget().Subscribe(this, [this] { StaticEventTargetLost.Raise(*this); });
    _flyerBehavior->Initialize();
    _soundDie = GameManager::Get<SoundController>()->GetSound("Pshsh");
}

void Bee::Activate(IBeeTarget& target) {
    _flyerBehavior->Fly(target);
}

void Bee::Deactivate() {
    _flyerBehavior->StopFlying();
    GetObject().SetActive(false);
}

void Bee::HitLaser() {
    if (_blastEffect) PlayBlastBeside(*_blastEffect, GetTransform());
    if (_soundDie) _soundDie->Play();
    StaticEventDie.Raise(*this);
}

void Bee::ActionInBombBlastArea(Transform&) {
    mox::Jot::Log("Bee ActionInBombBlastArea");
    HitLaser();
}

void BeeController::Initialize() {
    FetchSound("Swarm");
    Bee::StaticEventDie.Subscribe(this, &BeeController::OnBeeDie);
    Bee::StaticEventTargetLost.Subscribe(this, &BeeController::OnBeeTargetLost);
    _beeList = Scenes::FindAll<Bee>();
    for (const Ref<Bee>& bee : _beeList) bee->Initialize();
}

void BeeController::Activate() {
    _beeTargets = Scenes::FindAll<IBeeTarget>();
    // Without anything to chase, the bees hang where they are.
    if (!_beeTargets.empty()) {
        // Targets are dealt in turn: five bees and two targets give 0, 1, 0, 1, 0.
        for (size_t k = 0; k < _beeList.size(); ++k) _beeList[k]->Activate(*_beeTargets[k % _beeTargets.size()]);
    }
    IsActive = true;
    TestSwarm();
    FollowPauseAndResume();
}

void BeeController::Deactivate() {
    IsActive = false;
    Bee::StaticEventDie.Unsubscribe(this);
    Bee::StaticEventTargetLost.Unsubscribe(this);
    StopFollowing();
}

void BeeController::OnBeeDie(Bee& bee) {
    // Taken off the list first, so that TestSwarm below counts only the survivors and stops the
    // sound with the last.
    std::erase(_beeList, &bee);
    bee.Deactivate();
    bee.GetObject().Destroy();
    TestSwarm();
}

void BeeController::OnBeeTargetLost(Bee& bee) {
    _beeTargets = Scenes::FindAll<IBeeTarget>();
    // With no target left, the bee flies on to where its last one was seen, and its flyer does not
    // raise the event again in that flight.
    if (!_beeTargets.empty()) bee.Activate(*_beeTargets.front());
}

void BeeController::TestSwarm() {
    if (_beeList.empty()) return StopSounds();
    RestartSound();
}

}  // namespace gobble::game
