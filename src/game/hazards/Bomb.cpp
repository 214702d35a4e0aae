/*
 * Runs a bomb from the first touch to the hole it leaves. A contact or a beam starts the swelling,
 * whose end calls Blast, while another bomb's blast leads to Blast without swelling. Blast informs
 * the small area, and one step later ApplyBlastArea informs and throws what lies in the wide one;
 * then the static event lets BombController cut the hole and destroy the bomb. Flags keep the
 * swelling and the blast from starting twice.
 */
#include "game/hazards/Bomb.h"

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/hazards/HazardLevelOut.h"
#include "game/level/CameraController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelOutDetector.h"
#include "game/sand/BaseEraser.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/HapticHelper.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kSwollenScale = 1.4f;
constexpr float kEffectTowardCamera = 2;  // so that the flash is not hidden in the sand
constexpr int kHoleSegments = 20;

IHitBomb* HitBombOf(const RigidBody& body) {
    const Ref<IHitBomb> target = body.GetComponent<IHitBomb>();
    return target ? &*target : nullptr;
}

}  // namespace

void Bomb::Activate() {
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
    _rigidBody = GetComponent<RigidBody>();
    if (const Ref<Camera> camera = Camera::Main()) _mainCamera = camera->GetTransform();
    const SoundController& sounds = *GameManager::Get<SoundController>();
    _soundFuse = sounds.GetSound("Fuse");
    _soundBlast = sounds.GetSound("Blast");
    _soundMetalHit = sounds.GetSound("MetalHit");
    // Only contacts wait for Active; a beam or another blast can set the bomb off before that.
    Delay::Frames(*this, _startFramesDelay, [this] { Active = true; });
    if (const Ref<LevelOutDetector> detector = GetComponent<LevelOutDetector>()) {
        ArmLevelOut(*detector, /*destroyOnLevelOut=*/true);
    }
    _colliders = GetComponentsInChildren<Collider>(Search::IncludeInactive);
}

float Bomb::BlastAreaRadius() const {
    return _blastAreaSprite->LocalScale().x / 2;
}

float Bomb::CollisionAreaRadius() const {
    return _collisionAreaSprite->LocalScale().x / 2;
}

void Bomb::ActivateColliders(bool isEnabled) {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}

// A beam calls this in every step that it rests on the bomb; the first swelling goes on undisturbed.
void Bomb::StartRise() {
    if (_hasCriticalHit || _isRising) return;
    _isRising = true;
    _rigidBody->SetKinematic(_kinematicPreBlast);
    Tween::Scale(_visualBody, kSwollenScale, _riaseDelay).With(_riseEase).Then(this, [this] { Blast(); });
}

void Bomb::Blast() {
    if (_isBlasting) return;
    _hasCriticalHit = true;
    _isBlasting = true;
    // Another bomb can set this one off in mid-swelling; the tween must not run on to its own end.
    Tween::KillAll(_visualBody);

    // The flash outlives the bomb.
    _boomEffect->GetTransform().SetParent(GetTransform().Parent());
    if (_mainCamera) {
        // Normalized, so the flash moves the same 2 units however far the camera is: straight in
        // front of a camera at z -10, it goes from z 0 to z -2.
        const Vec3 towardCamera = Normalized(_mainCamera->Position() - _boomEffect->GetTransform().Position());
        _boomEffect->GetTransform().SetPosition(_boomEffect->GetTransform().Position() +
                                                towardCamera * kEffectTowardCamera);
    }
    _boomEffect->GetObject().SetActive(true);
    _boomEffect->Play();

    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform().Position(), CollisionAreaRadius(), _layerMask)) {
        const Ref<RigidBody> body = collider->Body();
        if (IHitBomb* target = body ? HitBombOf(*body) : nullptr) target->ActionInBombCollisionArea(GetTransform());
    }
    if (_soundFuse) _soundFuse->Stop();
    if (_soundBlast) _soundBlast->Play();

    // The event comes last because its handler destroys this bomb, whose position and radius
    // ApplyBlastArea still needs.
    Delay::Frames(*this, 1, [this] {
        ApplyBlastArea();
        StaticEventBlast.Raise(*this);
    });
}

void Bomb::ApplyBlastArea() {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform().Position(), BlastAreaRadius(), _layerMask)) {
        if (!collider) continue;  // destroyed by an earlier one's reaction
        const Ref<RigidBody> body = collider->Body();
        if (!body) {
            // Scenery, such as a cannon or a wall that stands fixed: told, never pushed.
            if (const Ref<IHitBomb> target = collider->GetComponentInParent<IHitBomb>()) {
                target->ActionInBombBlastArea(GetTransform());
            }
            continue;
        }
        // The bomb's own colliders lie in the sphere too; it must not tell or throw itself.
        IHitBomb* target = body == _rigidBody ? nullptr : HitBombOf(*body);
        if (!target) continue;
        target->ActionInBombBlastArea(GetTransform());
        if (!target->IgnoreBombForce() && body && collider) Throw(*body, *collider, *target);
    }
}

// Pushes the body straight away from the bomb, or toward the camera if the target asks for it.
// Otherwise it spins about z only: a spin of 1.2, a negative sign and a torque force of 10 give
// (0, 0, -12). The force scales with the mass, the torque does not.
void Bomb::Throw(RigidBody& body, Collider& collider, const IHitBomb& target) {
    Vec3 direction = Normalized(body.Position() - GetTransform().Position());
    const float spin = Random::Range(0.5f, 1.5f);
    const float signX = Random::Value() > 0.5f ? 1.0f : -1.0f;
    const float signY = Random::Value() > 0.5f ? 1.0f : -1.0f;
    const float signZ = Random::Value() > 0.5f ? 1.0f : -1.0f;

    body.SetKinematic(false);
    Vec2 spinFactors{0, 0};
    if (target.FlyToCamera()) {
        // To leave the plane of play, the body gives up this collider and its frozen axes; the
        // torque then acts about all three axes.
        collider.SetEnabled(false);
        body.SetDrag(1);
        body.SetAngularDrag(0);
        body.SetFrozen({});
        if (_mainCamera) direction = Normalized(_mainCamera->Position() - GetTransform().Position());
        spinFactors = {signX, signY};
    }
    body.AddForce(direction * _blastForce * body.Mass());
    body.AddTorque(Vec3(spinFactors, signZ) * spin * _torqueForce);
}

void Bomb::ActionInBombBlastArea(Transform&) {
    if (_isBlasting) return;
    // Each collider of this bomb within the other's range can bring a call, and each call
    // schedules a Blast; the first to run sets _isBlasting and the rest return. This bomb's wide
    // blast thus comes two steps after the one that reached it.
    Delay::Frames(*this, 1, [this] { Blast(); });
}

void Bomb::StartEnterBubble() {
    // While the bubble draws the bomb in by moving its transform, physics must neither move it nor
    // report touches that would set it off.
    _rigidBody->SetKinematic(true);
    ActivateColliders(false);
}

void Bomb::EndEnterBubble() {
    _rigidBody->SetKinematic(false);
    ActivateColliders(true);
}

void Bomb::OnBubbleBurst() {
    // An impulse is divided by the mass: the default 10 gives a bomb of mass 2 an upward speed of
    // 5.
    _rigidBody->AddForce(_onBubbleBlastForce, ForceMode::Impulse);
}

void Bomb::OnContactBegin(const Contact& contact) {
    if (_hasCriticalHit || !Active) return;
    const std::string& tag = contact.OtherObject().tag;
    if (tag == "Sand" || tag == "Bubble") return;
    // StartRise must run before the flag is set below, since it returns at once when
    // _hasCriticalHit is true.
    StartRise();
    if (_soundMetalHit) _soundMetalHit->Play();
    _hasCriticalHit = true;
}

void BombController::Initialize() {
    _bombList = Scenes::FindAll<Bomb>();
    Bomb::StaticEventBlast.Subscribe(this, &BombController::OnBlast);
}

void BombController::Activate() {
    for (const Ref<Bomb>& bomb : _bombList) {
        if (bomb) bomb->Activate();
    }
}

void BombController::OnDestroy() {
    Bomb::StaticEventBlast.Unsubscribe(this);
}

void BombController::OnBlast(Bomb& bomb) {
    const Vec3 center = bomb.GetTransform().Position();
    LevelControlManager::Get<BaseEraser>()->CreateQuietHole(Vec2(center), bomb.BlastAreaRadius(), kHoleSegments);
    LevelControlManager::Get<CameraController>()->Shake();
    HapticHelper::PlayPreset(GameSettings::IsIOSPlatform ? HapticPreset::Failure : HapticPreset::MediumImpact);
    // Destroyed last, since the hole is cut with the bomb's own radius.
    bomb.GetObject().Destroy();
}

}  // namespace gobble::game
