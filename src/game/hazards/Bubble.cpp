/*
 * Runs bubbles that float up, take in an object and let it go when they burst. Bubble passes its
 * contacts on as a static event, and BubbleController picks the answer: burst, take in, or let two
 * characters meet. Taking in goes through RetractionSystem, which holds the object as a child
 * while it draws it to the centre and then calls back. InsideObject marks the bubble as full from
 * the first touch, not from the arrival.
 */
#include "game/hazards/Bubble.h"

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/CharacterCollisionController.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardLevelOut.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelOutDetector.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr int kStepsToLiveBurst = 3;       // so that the burst shell is still pushed by the blast that burst it
constexpr float kPreloadReach = 1.0f / 3;  // of the bubble's x scale

bool BurstsBubbles(const std::string& tag) {
    return tag == "Enemy" || tag == "Spike" || tag == "Thorn" || tag == "Bee";
}

Ref<IBubbleInteractable> InteractableOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    return body ? body->GetComponent<IBubbleInteractable>() : nullptr;
}

}  // namespace

RetractionSystem& RetractionSystem::OnComplete(Action callback) {
    _callbackOnComplete = std::move(callback);
    return *this;
}

void RetractionSystem::Retract(Transform& target) {
    _objectToRetract = target;
    _parentObject = target.Parent();
    Active = true;
    // As a child, the object follows the bubble while that floats, and local (0, 0, 0) is the
    // bubble's centre.
    target.SetParent(GetTransform());
    Tween::MoveLocal(target, Vec3(0), _duration).With(_easeType).Then(this, [this] { StopRetract(); });
}

void RetractionSystem::StopRetract() {
    Active = false;
    // Both members are emptied before use, so a second StopRetract does not run the callback
    // again. The callback runs even when the object is gone, and comes last, with the object back
    // under its old parent.
    if (const Ref<Transform> object = std::exchange(_objectToRetract, nullptr)) {
        object->SetParent(_parentObject);
        Tween::KillAll(object);
    }
    _parentObject = nullptr;
    if (const Action callback = std::exchange(_callbackOnComplete, nullptr)) callback();
}

void RetractionSystem::FinishRetract() {
    if (!Active) return;
    // Must come before StopRetract, which changes the parent that this local position refers to.
    if (_objectToRetract) _objectToRetract->SetLocalPosition(Vec3(0));
    StopRetract();
}

void Bubble::Initialize() {
    _rigidbody = GetComponent<RigidBody>();
    _rigidbody->SetKinematic(true);
    _retractionSystem = GetComponent<RetractionSystem>();
    const SoundController& sounds = *GameManager::Get<SoundController>();
    _soundBlast = sounds.GetSound("BubbleBlast");
    _soundRetract = sounds.GetSound("BubbleRetract");
    _colliders = GetComponentsInChildren<Collider>(Search::IncludeInactive);

    // Something placed inside from the start is simply held: it keeps its own physics.
    const float reach = GetTransform().LocalScale().x * kPreloadReach;
    // A bubble of x scale 3 looks within a radius of 1. Its own colliders may turn up but are
    // passed over, since Bubble is no IBubbleInteractable; the first load found is kept.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform().Position(), reach)) {
        if (const Ref<IBubbleInteractable> load = InteractableOf(*collider)) {
            InsideObject = load;
            break;
        }
    }
    if (const Ref<LevelOutDetector> detector = GetComponent<LevelOutDetector>()) {
        detector->OnLevelOut([this] { OnLevelOut(); });
        ArmLevelOut(*detector, /*destroyOnLevelOut=*/true);
    }
}

// What is still being drawn in hangs under the bubble and would vanish with it unnoticed. It goes out with the bubble
// instead, and its own detector sees it leave: a ball lost this way fails the level like any other.
void Bubble::OnLevelOut() {
    _retractionSystem->FinishRetract();
}

void Bubble::Activate() {
    IsActive = true;
    _rigidbody->SetKinematic(false);
}

void Bubble::Burst() {
    if (!IsActive) return;
    // Cleared first: a beam and a blast may both arrive in the few steps that the shell lives on,
    // and only the first may burst it.
    IsActive = false;
    if (_blast) PlayBlastBeside(*_blast, GetTransform());
    // When a bomb's blast led here, Bomb::Throw follows on the same body and makes it dynamic
    // again.
    _rigidbody->SetKinematic(true);
    ActivateColliders(false);
    // Comes before the load is let go: the callback needs InsideObject to call EndEnterBubble,
    // which gives a bomb its physics back, and only then can the push in OnBubbleBurst move it.
    if (_retractionSystem->Active) _retractionSystem->StopRetract();
    if (const Ref<IBubbleInteractable> load = std::exchange(InsideObject, nullptr)) load->OnBubbleBurst();
    Delay::Frames(*this, kStepsToLiveBurst, [this] { GetObject().Destroy(); });
    if (_soundBlast) _soundBlast->Play();
}

void Bubble::StartEnterBubble(IBubbleInteractable& object) {
    InsideObject = object;
    if (_soundRetract) _soundRetract->Play();
    // Comes before Retract, so that a bomb has its physics and colliders off by the time the tween
    // moves it.
    object.StartEnterBubble();
    // The load may have been eaten or destroyed by the time it reaches the centre.
    _retractionSystem
        ->OnComplete([this] {
            if (InsideObject) InsideObject->EndEnterBubble();
        })
        .Retract(object.BubbleTransform());
}

void Bubble::ActivateColliders(bool isEnabled) {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}

void Bubble::OnPhysicsStep() {
    if (!IsActive) return;
    const float mass = _rigidbody->Mass();
    // By default each step adds 0.1 of upward speed, whatever the mass, so a kick of 2 takes back
    // twenty steps of lift.
    _rigidbody->AddForce(kUp * _impulsUp * mass, ForceMode::Impulse);
    if (_allowStartImpils && !InsideObject) {  // a load that was destroyed leaves it empty
        const float kick = Random::Range(_rangeStartImpuls.x, _rangeStartImpuls.y);
        _rigidbody->AddForce(-kUp * kick * mass, ForceMode::Impulse);
        _allowStartImpils = false;
        Delay::Second(*this, Random::Range(_rangeStartImpulsDelay.x, _rangeStartImpulsDelay.y),
                      [this] { _allowStartImpils = true; });
    }
}

void Bubble::OnContactBegin(const Contact& contact) {
    if (IsActive) StaticEventContactEnter.Raise(*this, contact);
}

void BubbleController::Initialize() {
    _characterCollisionController = LevelControlManager::Get<CharacterCollisionController>();
    _bubbles = Scenes::FindAll<Bubble>();
    Bubble::StaticEventContactEnter.Subscribe(this, &BubbleController::OnContactEnter);
}

void BubbleController::Activate() {
    // All bubbles are made kinematic and look for their loads before any starts to rise, one step
    // later.
    for (const Ref<Bubble>& bubble : _bubbles) {
        if (bubble) bubble->Initialize();
    }
    Delay::Frames(*this, 1, [this] {
        for (const Ref<Bubble>& bubble : _bubbles) {
            if (bubble) bubble->Activate();
        }
    });
}

void BubbleController::OnDestroy() {
    Bubble::StaticEventContactEnter.Unsubscribe(this);
}

void BubbleController::OnContactEnter(Bubble& bubble, const Contact& contact) {
    const SceneObject& other = contact.OtherObject();
    // Tested first, so that a bursting tag wins even when the object could enter the bubble or
    // meet its load.
    if (BurstsBubbles(other.tag)) return bubble.Burst();
    const Ref<IBubbleInteractable> toucher = other.GetComponentInParent<IBubbleInteractable>();
    if (!toucher) return;
    if (bubble.InsideObject) return MeetThroughBubble(bubble, *toucher);
    if (toucher->CanEnterBubble()) bubble.StartEnterBubble(*toucher);
}

void BubbleController::MeetThroughBubble(Bubble& bubble, IBubbleInteractable& toucher) {
    const Ref<BaseSoftCharacter> first =
        bubble.InsideObject->BubbleTransform().GetObject().GetComponentInParent<BaseSoftCharacter>();
    const Ref<BaseSoftCharacter> second =
        toucher.BubbleTransform().GetObject().GetComponentInParent<BaseSoftCharacter>();
    // Two parts of one character do not count as a meeting, and neither does a touch where one
    // side is no soft character.
    if (!first || !second || first == second || !_characterCollisionController) return;
    switch (_characterCollisionController->AnalyzeCollision(*first, *second)) {
        // The load was eaten from outside: the bubble floats on empty and can take in something
        // else.
        case CharacterCollisionEffect::SecondIsEater: bubble.InsideObject = nullptr; break;
        case CharacterCollisionEffect::FirstIsEater:
            if (bubble.ExpandMultiplier() != 1) {
                // Each meal multiplies the current scale: at 1.15, two meals give 1.3225 times the
                // first size.
                bubble.GetTransform().SetLocalScale(bubble.GetTransform().LocalScale() * bubble.ExpandMultiplier());
            }
            break;
        case CharacterCollisionEffect::Merge:
        case CharacterCollisionEffect::None: break;
    }
}

}  // namespace gobble::game
