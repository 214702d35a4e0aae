/*
 * Casts a ray in each physics step while the cannon is active, and from its result draws the beam,
 * places the hit effect and harms the struck body. Changes go out as EventHit and EventWorks,
 * which Laser on the same object turns into sparks or a hum. The controller initializes the
 * cannons, which hides them, and activates them after a short delay. A blast clears Active, which
 * ends the casting.
 */
#include "game/hazards/Prax_LaserDemo.h"

#include "engine/media/AudioSource.h"
#include "engine/motion/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/hazards/LazerController.h"
#include "game/shell/Delay.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Turns the x axis onto the direction, about the z axis only: (0, 1) gives 90 degrees, (-1, 0)
// gives 180.
Quat FacingAlong(Vec3 direction) {
    return AngleAxis(std::atan2(direction.y, direction.x) * kDegreesPerRadian, kForward);
}

}  // namespace

void Prax_LaserDemo::Initialize() {
    LaserLineRenderer = GetComponent<LineRenderer>();
    // Inactive children count too, so effects that are switched off at this point are still found.
    Effects = GetComponentsInChildren<ParticleEffect>(Search::IncludeInactive);
    if (HitEffect) Hit = HitEffect->GetObject().GetComponentsInChildren<ParticleEffect>(Search::IncludeInactive);
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
    GetObject().SetActive(false);
    if (_cannonDead) _cannonDead->SetActive(false);
}

void Prax_LaserDemo::Activate() {
    GetObject().SetActive(true);
    Active = true;
}

void Prax_LaserDemo::Deactivate() {
    GetObject().SetActive(false);
}

void Prax_LaserDemo::DisablePrepare() {
    if (LaserLineRenderer) LaserLineRenderer->SetEnabled(false);
    // OnPhysicsStep returns at once while this is set, so the beam neither moves nor harms
    // anything.
    UpdateSaver = true;
    for (const Ref<ParticleEffect>& effect : Effects) {
        if (effect && effect->IsPlaying()) effect->Stop();
    }
}

Vec3 Prax_LaserDemo::Direction() const {
    return GetTransform().Right();
}

void Prax_LaserDemo::SetBeamLength(float length) {
    // Tiling grows with the beam, so the texture is repeated and not stretched: at 2 repeats per
    // unit, a beam of 5 units gets 10.
    Length.x = MainTextureLength * length;
    Length.z = NoiseTextureLength * length;
}

void Prax_LaserDemo::OnPhysicsStep() {
    if (!Active || !LaserLineRenderer || UpdateSaver) return;
    Material& material = LaserLineRenderer->OwnMaterial();
    // Length still holds the values of the last step here, so the tiling follows a change of the
    // beam one step late.
    material.textureScales["_MainTex"] = {Length.x, Length.y};
    material.textureScales["_Noise"] = {Length.z, Length.w};
    // The remainder keeps the sign, so with a positive speed the offset runs from 0 down towards
    // -1 and wraps: -1.02 becomes -0.02, the same place in a repeating texture.
    _noiseOffset = std::fmod(_noiseOffset - NoiseScrollSpeed * Time::kPhysicsStep, 1.0f);
    material.textureOffsets["_Noise"] = {_noiseOffset, 0};

    const Vec3 start = GetTransform().Position();
    const Vec3 direction = Direction();
    LaserLineRenderer->points.resize(2);
    LaserLineRenderer->points[0] = start;

    // A trigger lets the beam through.
    const std::optional<RayHit> hit = Physics::CastRay({start, direction}, MaxLength, Mask, Triggers::Ignore);
    if (!hit) {
        const Vec3 end = start + direction * MaxLength;
        LaserLineRenderer->points[1] = end;
        if (HitEffect) HitEffect->SetPosition(end);
        for (const Ref<ParticleEffect>& effect : Hit) {
            if (effect && effect->IsPlaying()) effect->Stop();
        }
        SetBeamLength(MaxLength);
        // Raised only in the first free step after a reported hit. Forgetting the body lets it
        // count as new when the beam meets it again.
        if (ModeHit) {
            _lastHit = nullptr;
            ModeHit = false;
            EventWorks.Raise();
        }
    } else {
        LaserLineRenderer->points[1] = hit->point;
        if (HitEffect) {
            // The offset along the normal lifts the effect off the surface: with 0.1 and a normal
            // of (0, 1, 0) it sits 0.1 above the point.
            HitEffect->SetPosition(hit->point + hit->normal * HitOffset);
            HitEffect->SetRotation(useLaserRotation ? GetTransform().Rotation() : FacingAlong(hit->normal));
        }
        for (const Ref<ParticleEffect>& effect : Effects) {
            if (effect && !effect->IsPlaying()) effect->Play();
        }
        SetBeamLength(glm::length(hit->point - start));
        // Scenery without a body still stops the beam but has nothing to harm.
        if (hit->body) {
            if (const Ref<IHitLazer> target = hit->body->GetComponent<IHitLazer>()) target->HitLaser();
        }
        // HitLaser is called in every step, but the event goes out only when the body changes.
        if (hit->body != _lastHit) {
            ModeHit = true;
            _lastHit = hit->body;
            EventHit.Raise(hit->body);
        }
    }
    // Comes after the points are set, so the line does not appear with old ones. LaserSaver lets
    // this happen just once.
    if (!LaserLineRenderer->IsEnabled() && !LaserSaver) {
        LaserSaver = true;
        LaserLineRenderer->SetEnabled(true);
    }
}

void Prax_LaserDemo::BlowUp() {
    // A blast calls this once per collider in its area, so only the first call may act. A cannon
    // that is not yet active is left as it is.
    if (!Active) return;
    Active = false;
    for (const Ref<SceneObject>& part : _activeParts) {
        if (part) part->SetActive(false);
    }
    if (_cannonDead) _cannonDead->SetActive(true);
    if (_lineRenderer) _lineRenderer->SetEnabled(false);
    for (const Ref<ParticleEffect>& effect : Effects) {
        if (effect) effect->Stop();
    }
}

void Laser::Initialize() {
    if (_laser) _laser->Play();
    mox::Jot::Log("Laser Init ");
    const Ref<Prax_LaserDemo> cannon = GetComponent<Prax_LaserDemo>();
    if (!cannon) return;
    cannon->EventWorks.Subscribe(this, [this] { Works(); });
    cannon->EventHit.Subscribe(this, [this](Ref<RigidBody> body) {
        // For the sounds, scenery and kinematic bodies count as a free beam: the hum goes on
        // without sparks.
        if (!body || body->IsKinematic()) return Works();
        if (_laser) _laser->Stop();
        if (_sparks) _sparks->Play();
    });
}

void Laser::Activate() {
    mox::Jot::Log("Laser Activate ");
}

void Laser::Works() {
    if (_laser) _laser->Play();
    if (_sparks) _sparks->Stop();
}

void LazerController::Initialize() {
    _lasers = Scenes::FindAll<Prax_LaserDemo>();
    for (const Ref<Prax_LaserDemo>& laser : _lasers) laser->Initialize();
    FetchSound("LazerWorks");
}

void LazerController::Activate() {
    if (_lasers.empty()) return;
    Delay::Frames(*this, 1, [this] {
        for (const Ref<Prax_LaserDemo>& laser : _lasers) {
            // A cannon may have been destroyed since the list was filled.
            if (laser) laser->Activate();
        }
        PlaySounds();
    });
    FollowPauseAndResume();
}

}  // namespace gobble::game
