#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Blend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"

namespace gobble {

class Sprite;

/// Where in its area an effect puts new particles. Those of a Ring or a Disc fly away from the middle.
enum class EmitterShape { Box, Disc, Ring };
ENUM_NAMES(EmitterShape, Box, Disc, Ring)

/// Whether particles follow their effect's object, or stay behind when it moves.
enum class ParticleSpace { Local, World };
ENUM_NAMES(ParticleSpace, Local, World)

/// Emits, moves and draws small sprites, in the world or on a canvas. Playing, stopping and clearing also reach the
/// effects on the objects below. Deactivation stops and clears it.
class ParticleEffect final : public Renderer {
public:
    /// What a particle pushes the body that it strikes with, for one physics step.
    float collisionForce = 0;

    /// Emits from the start, leaving the living particles alone. A loop that is playing just goes on.
    void Play();
    /// Emits no more; the living particles live out their time.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// From Play until Stop, or until the last particle of an effect that does not loop has gone.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Color GetColor() const override { return _tint; }
    void SetColor(const Color& color) override { _tint = color; }

private:
    /// One sprite in flight, in the effect's space.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float unit = 1;  // the length, in that space, of one of the effect's own units
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void OnValidate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void Draw(Painter& painter) override;

    bool Collides() const { return _collidesWith.bits != 0; }
    bool IsInWorldSpace() const { return _space == ParticleSpace::World || Collides(); }
    std::vector<Ref<ParticleEffect>> Family() const;
    void Begin();
    void Step(float seconds);
    void Emit(float seconds);
    Particle NewParticle();
    Vec2 PointInArea();
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    void Move(Particle& particle, float seconds) const;
    bool Strike(const Particle& particle, Vec3 travel) const;
    void DestroyIfDone();

    // Each Vec2 marked "range" is the least and the greatest of a value that is drawn for each particle.
    bool _playOnEnable = false;
    bool _loop = false;
    bool _destroyWhenDone = false;
    Clock _clock = Clock::Game;
    float _delay = 0;
    float _seconds = 1;
    int _burst = 0;
    float _rate = 0;

    EmitterShape _shape = EmitterShape::Box;
    Vec2 _area{0};
    ParticleSpace _space = ParticleSpace::Local;
    float _direction = 90;
    float _spread = 0;
    Vec2 _lifetime{1};  // range
    Vec2 _speed{0};     // range
    float _gravity = 0;
    float _drag = 0;
    LayerMask _collidesWith;

    Asset<Sprite> _sprite;
    Blend _blend = Blend::Alpha;
    Vec2 _size{1};      // range
    Vec2 _rotation{0};  // range
    Vec2 _spin{0};      // range
    bool _faceMotion = false;
    std::vector<Color> _colors;
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;
    std::vector<Color> _colorOverLife;

    std::vector<Particle> _particles;
    RandomStream _random;
    Color _tint;
    double _time = 0;  // since the delay ended
    double _owed = 0;  // the part of a particle that the rate has earned so far
    int _burstsDone = 0;
    bool _isPlaying = false;
    bool _hasPlayed = false;

    SCENE_FIELDS(ParticleEffect, collisionForce, _playOnEnable, _loop, _destroyWhenDone, _clock, _delay, _seconds,
                 _burst, _rate, _shape, _area, _space, _direction, _spread, _lifetime, _speed, _gravity, _drag,
                 _collidesWith, _sprite, _blend, _size, _rotation, _spin, _faceMotion, _colors, _sizeOverLife,
                 _alphaOverLife, _colorOverLife, Play, Stop)
};

}  // namespace gobble
