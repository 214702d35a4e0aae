/*
 * Emits, moves and draws the particles of an effect. Begin resets the emission; after that Step
 * moves the living particles, drops the expired ones and lets Emit add new ones. Step runs with
 * the physics if the particles collide, and otherwise in the late frame. Particles live in world
 * space or in the space of the effect's object, and Move and Draw have to allow for both. Play,
 * Stop and Clear reach the effects on the objects below as well.
 */
#include "engine/motion/ParticleEffect.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace gobble {
namespace {

constexpr int kMostParticles = 1000;  // of one effect
constexpr uint64_t kCollidingSeed = 1;
// A cast that ends right on a surface can miss it, and the next one would start inside and miss it too.
constexpr float kLookAhead = 0.05f;

/// Seeds the effects that are only looked at, so that they never draw on the game's stream.
RandomStream seeds;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

// Takes x to speak for the whole scale, without its sign, so that a mirrored object does not give
// negative sizes.
float UnitOf(const Transform& transform) {
    return std::abs(transform.WorldScale().x);
}

/// Blends values that are spread evenly over a life.
template <class T>
T OverLife(const std::vector<T>& values, float life, const T& ifEmpty) {
    if (values.empty()) return ifEmpty;
    // Of four values, a life of 0.5 gives place 1.5, halfway between the second and the third. At
    // 1 there is no value after the last, hence the min below.
    const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return LerpUnclamped(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : GetComponentsInChildren<ParticleEffect>()) effect->Begin();
}

void ParticleEffect::Stop() {
    // Ends the emission alone; particles that are already out live on, as Step still moves them.
    for (const Ref<ParticleEffect>& effect : Family()) effect->_isPlaying = false;
}

void ParticleEffect::Clear() {
    for (const Ref<ParticleEffect>& effect : Family()) effect->_particles.clear();
}

std::vector<Ref<ParticleEffect>> ParticleEffect::Family() const {
    return GetComponentsInChildren<ParticleEffect>(Search::IncludeInactive);
}

void ParticleEffect::OnValidate() const {
    // Emit divides by _seconds, and Draw by the lifetime of a particle.
    if (_seconds <= 0) throw ArgumentError("seconds must be above 0");
    if (std::min(_lifetime.x, _lifetime.y) <= 0) throw ArgumentError("lifetime must be above 0");
    if (_burst < 0 || _rate < 0) throw ArgumentError("burst and rate cannot be negative");
}

void ParticleEffect::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    _isPlaying = false;
    _particles.clear();
}

void ParticleEffect::OnPhysicsStep() {
    if (Collides()) Step(Time::kPhysicsStep);
}

void ParticleEffect::OnLateFrame() {
    if (!Collides()) Step(Time::Delta(_clock));
    // Without _hasPlayed, an effect still waiting for its first Play would count as done and
    // destroy itself.
    if (_destroyWhenDone && _hasPlayed) DestroyIfDone();
}

void ParticleEffect::Begin() {
    // A running loop goes on undisturbed, while an effect that does not loop starts its emission
    // again and keeps the particles it has.
    if (_isPlaying && _loop) return;
    // Wind moves bodies, so it blows the same way whatever was played before it.
    _random = RandomStream(Collides() ? kCollidingSeed : seeds.Next());
    // Below 0 the effect is waiting: a delay of 0.5 starts at -0.5, and Emit adds nothing until 0
    // is reached.
    _time = -_delay;
    _owed = 0;
    _burstsDone = 0;
    _isPlaying = true;
    _hasPlayed = true;
}

void ParticleEffect::Step(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : _particles) Move(particle, seconds);
    // New particles come after this, so they are first moved and aged in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isPlaying) return;

    Emit(seconds);
    // Without a rate there is just the burst at 0, so nothing is left to emit once the delay is
    // over.
    const bool hasMoreToEmit = _loop || _time < (_rate > 0 ? _seconds : 0);
    _isPlaying = hasMoreToEmit || !_particles.empty();
}

void ParticleEffect::Emit(float seconds) {
    // The part of a step that falls into the delay earns no particles.
    const double before = std::max(_time, 0.0);
    _time += seconds;
    if (_time < 0) return;

    const double now = _loop ? _time : std::min<double>(_time, _seconds);
    // At a rate of 10, a step from 0 to 0.25 owes 2.5 particles: two come out and the half is kept
    // for the next step.
    _owed += std::max(now - before, 0.0) * _rate;
    int count = static_cast<int>(_owed);
    _owed -= count;

    // A loop bursts at the start of each run: with _seconds at 2, a time of 4.1 makes three bursts
    // due, less those already done.
    const int burstsDue = _loop ? static_cast<int>(_time / _seconds) + 1 : 1;
    count += (burstsDue - std::exchange(_burstsDone, burstsDue)) * _burst;

    // What does not fit under the limit is dropped, not owed.
    for (; count > 0 && ParticleCount() < kMostParticles; --count) _particles.push_back(NewParticle());
}

ParticleEffect::Particle ParticleEffect::NewParticle() {
    const Vec2 point = PointInArea();
    // Disc and ring send particles outwards from the centre; a box sends them all in one
    // direction, give or take half the spread.
    const float aim = _shape == EmitterShape::Box ? _direction : AngleOf(point);
    const Vec2 heading = Heading(aim + Pick({-_spread / 2, _spread / 2}));

    Particle particle;
    // The point lies within -1 and 1, so an area 4 wide places particles from -2 to 2.
    particle.position = Vec3(point * _area / 2.0f, 0);
    particle.velocity = Vec3(heading * Pick(_speed), 0);
    particle.size = Pick(_size);
    particle.angle = Pick(_rotation);
    particle.spin = Pick(_spin);
    particle.lifetime = Pick(_lifetime);
    if (!_colors.empty()) particle.color = _colors[_random.Range(0, static_cast<int>(_colors.size()))];

    // Such a particle takes on the object's place, scale and turn at birth and does not follow the
    // object afterwards.
    if (IsInWorldSpace()) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(particle.position);
        // The 0 keeps the object's position out of a velocity.
        particle.velocity = transform.LocalToWorld() * Vec4(particle.velocity, 0);
        particle.unit = UnitOf(transform);
        if (!_faceMotion) particle.angle += AngleOf(transform.Right());
    }
    return particle;
}

Vec2 ParticleEffect::PointInArea() {
    if (_shape == EmitterShape::Disc) return _random.InsideUnitCircle();
    if (_shape == EmitterShape::Ring) return Heading(Pick({0, 360}));
    return {Pick({-1, 1}), Pick({-1, 1})};
}

void ParticleEffect::Move(Particle& particle, float seconds) const {
    // Gravity pulls down in the world, so for particles in the object's space its direction is
    // turned back by the object's rotation.
    const Vec3 up = IsInWorldSpace() ? kUp : glm::conjugate(GetTransform().Rotation()) * kUp;
    particle.velocity -= up * (_gravity * particle.unit * seconds);
    // Dividing slows a particle without ever turning it round: a drag of 3 over 0.5 seconds leaves
    // 0.4 of the velocity, where a factor of 1 - 1.5 would reverse it.
    particle.velocity /= 1 + _drag * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;

    const Vec3 travel = particle.velocity * seconds;
    // Tested before the position changes, as the cast starts from there. A hit uses up the
    // lifetime, and Step then removes the particle.
    if (Collides() && Strike(particle, travel)) particle.age = particle.lifetime;
    particle.position += travel;
}

bool ParticleEffect::Strike(const Particle& particle, Vec3 travel) const {
    const Ray flight{particle.position, Normalized(travel)};
    // A particle at rest has no direction to cast in.
    if (flight.direction == Vec3(0)) return false;
    const float reach = glm::length(travel) + kLookAhead;
    const std::optional<RayHit> hit = Physics::CastRay(flight, reach, _collidesWith, Triggers::Ignore);
    // A surface without a body ends the particle too, but there is nothing to push.
    if (hit && hit->body) hit->body->AddForce(flight.direction * collisionForce);
    return hit.has_value();
}

void ParticleEffect::DestroyIfDone() {
    if (_isPlaying) return;
    const auto isBusy = [](const Ref<ParticleEffect>& effect) {
        // Disabled effects do not hold up the end.
        return effect->IsActiveAndEnabled() && (effect->_isPlaying || !effect->_particles.empty());
    };
    if (std::ranges::none_of(Family(), isBusy)) GetObject().Destroy();
}

void ParticleEffect::Draw(Painter& painter) {
    if (!_sprite || _particles.empty()) return;

    const Transform& transform = GetTransform();
    // Particles in world space have the object's scale and turn from their birth, so applying them
    // again would count them twice.
    const Mat4 toWorld = IsInWorldSpace() ? Mat4(1) : transform.LocalToWorld();
    const float spaceUnit = IsInWorldSpace() ? 1 : UnitOf(transform);
    const float spaceAngle = IsInWorldSpace() ? 0 : AngleOf(transform.Right());
    // Particles that move with the physics are carried on to the moment of the frame, or they would judder.
    const float lead = Collides() ? Time::PhysicsStepFraction() * Time::kPhysicsStep : 0;
    // Size means width: a sprite of 200 by 100 gives 1 by 0.5, so its height is half of that.
    const Vec2 proportions = _sprite->Size() / _sprite->Size().x;

    painter.SetBlend(_blend);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * particle.unit * spaceUnit * OverLife(_sizeOverLife, life, 1.0f);
        if (width <= 0) continue;
        Color color = _tint * particle.color * OverLife(_colorOverLife, life, kWhite);
        color.a *= OverLife(_alphaOverLife, life, 1.0f);

        // The sprite stays upright to the camera, however the effect's object is tilted.
        const float turn = _faceMotion ? AngleOf(toWorld * Vec4(particle.velocity, 0)) : spaceAngle;
        Mat4 pose = glm::mat4_cast(AngleAxis(particle.angle + turn, kForward));
        // The last column of the matrix holds the position.
        pose[3] = toWorld * Vec4(particle.position + particle.velocity * lead, 1);
        painter.SetTransform(pose);

        const Vec2 half = proportions * (width / 2);
        painter.DrawSprite(*_sprite, Rect::FromCorners(-half, half), color);
    }
}

}  // namespace gobble
