/*
 * Takes a ball from its frozen start to its meeting or its death. SetData and Initialize both have
 * to run before Activate, which needs the chosen skin, the two height targets and the body. Deaths
 * go out as static events that carry the ball, so a listener needs no link to single balls.
 * IsAlive and MakingLove together form IsSingle, the test that most hazards and the meeting depend
 * on.
 */
#include "game/balls/Ball.h"

#include "engine/motion/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterAnimator.h"
#include "game/hazards/Blast.h"
#include "game/level/LevelOutDetector.h"

namespace gobble::game {
namespace {

constexpr float kBlastImpulse = 10;  // per unit of mass

}  // namespace

void Ball::SetData(Ref<Transform> downTarget, Ref<Transform> upTarget, CharacterType type) {
    const auto match = std::ranges::find(_characterContents, type, &CharacterContent::CharacterType);
    // The fallback uses `at`, which throws on an empty list, so a ball needs at least one skin.
    _currentContent = match == _characterContents.end() ? _characterContents.at(0) : *match;
    for (const Ref<CharacterContent>& content : _characterContents)
        content->GetObject().SetActive(content == _currentContent);
    _ballAnimator->Initialize();  // which hands the skin's pupil to the eye system
    _minYDownTarget = downTarget;
    _maxYTarget = upTarget;
}

void Ball::Initialize() {
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
    _rigidbody = GetComponent<RigidBody>();
    // Remembers the scene's own setting before overriding it, so that Activate can restore it: a
    // ball that was kinematic from the start stays so.
    _kinematicOnStart = _rigidbody->IsKinematic();
    _rigidbody->SetKinematic(true);
}

void Ball::Activate() {
    IsAlive = true;
    ShowLook(*_currentContent->DefaultContent);
    _levelOutDetector
        ->OnLevelOut([this] {
            Ball::Deactivate();
            EventScreenOut.Raise(*this);
        })
        .Activate(_minYDownTarget, _maxYTarget, /*destroyOnLevelOut=*/false);
    _rigidbody->SetKinematic(_kinematicOnStart);
}

void Ball::Deactivate() {
    IsAlive = false;
    GetObject().SetActive(false);
}

// The object stays active, unlike after a laser or a fall, because the dead look has to remain
// visible.
void Ball::HitEnemy() {
    IsAlive = false;
    ShowLook(*_currentContent->DieContent);
    SetDecorationsBlack();
    EventDieFromEnemy.Raise(*this);
}

void Ball::ActivateRigidbody(bool isDynamic) {
    _rigidbody->SetKinematic(!isDynamic);
}

void Ball::ActivateCollider(bool isEnabled) {
    _collider->SetEnabled(isEnabled);
}

// Once MakingLove is set, IsSingle is false, so enemies, bombs, bubbles and further meetings no
// longer affect the ball.
void Ball::SetMakingLove() {
    MakingLove = true;
    _levelOutDetector->Lock = true;  // flying off the screen together is no death
    HideRope();
    for (const Ref<Joint>& joint : GetObject().GetComponents<Joint>()) joint->Destroy();
}

void Ball::ShowSadFace() {
    _ballAnimator->ShowSadAnim();
    LookForward();
}

void Ball::LookForward() {
    _eyeLookSystem->LookForward();
}

void Ball::HitLaser() {
    if (const Ref<ParticleEffect> explosion = _currentContent->ExplosionEffect) {
        PlayBlastBeside(*explosion, GetTransform());
    }
    Ball::Deactivate();
    EventDieFromLazer.Raise(*this);
}

void Ball::ActionInBombBlastArea(Transform& bomb) {
    if (!IsSingle()) return;
    const Vec2 away = Normalized(GetTransform().Position() - bomb.Position());
    // Scaled by mass, so that each ball gains the same speed: a mass of 2 gets an impulse of 20,
    // and 20 / 2 = 10. The direction is flattened, which keeps the push in the plane of the level.
    _rigidbody->AddForce(Vec3(away, 0) * kBlastImpulse * _rigidbody->Mass(), ForceMode::Impulse);
    Ball::HitEnemy();
}

void Ball::StartEnterBubble() {
    ActivateRigidbody(false);
    HideRope();
    ActivateCollider(false);
}

// Undoes the kinematic state and the disabled collider, but the rope stays hidden.
void Ball::EndEnterBubble() {
    ActivateRigidbody(true);
    ActivateCollider(true);
}

void Ball::OnContactBegin(const Contact& contact) {
    if (IsSingle() && contact.OtherObject().tag == "Enemy") HitEnemy();
}

// The index belongs to the caller and is shared by all balls of one class, so that successive
// balls differ. With three decorations, an index of 3 wraps to 0, shows the first and leaves 1 for
// the next ball.
void Ball::WearNextDecoration(size_t& index) {
    if (index >= _decorations.size()) index = 0;
    for (size_t i = 0; i < _decorations.size(); ++i) _decorations[i]->SetActive(i == index);
    ++index;
}

void Ball::ShowLook(SceneObject& look) {
    for (const Ref<SceneObject>& each : {_currentContent->DefaultContent, _currentContent->DieContent}) {
        each->SetActive(each == &look);
    }
    // Searched again after each switch, so that ActivateCollider does not go on using the collider
    // found under the former look.
    _collider = GetComponentInChildren<Collider>();
}

void Ball::SetDecorationsBlack() {
    for (const Ref<SceneObject>& decoration : _decorations) {
        if (const Ref<Renderer> renderer = decoration->GetComponent<Renderer>()) renderer->SetColor(kBlack);
    }
}

void Ball::HideRope() {
    if (_rope) _rope->SetActive(false);
}

void BallMan::Initialize() {
    Ball::Initialize();
    WearNextDecoration(_decorIndex);
}

// Only the man reports the meeting, so one touch does not raise the event from both sides. The tag
// is on the collider's object, while the BallWoman component is looked up on the body it belongs
// to.
void BallMan::OnContactBegin(const Contact& contact) {
    if (contact.OtherObject().tag != "BallWoman") return Ball::OnContactBegin(contact);
    const Ref<RigidBody> body = contact.OtherBody();
    const Ref<BallWoman> woman = body ? body->GetComponent<BallWoman>() : nullptr;
    if (IsSingle() && woman && !woman->MakingLove) EventOnManHitWoman.Raise(*this, *woman, contact.point, 0);
}

void BallWoman::Initialize() {
    Ball::Initialize();
    WearNextDecoration(_decorIndex);
}

}  // namespace gobble::game
