#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace gobble {

/// A seeded source of random numbers that gives the same sequence on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both bounds are included.
    float Range(float min, float max);
    /// `end` is excluded; an empty range gives `begin`.
    int Range(int begin, int end);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The game's shared random stream. Main thread only. What depends on drawing must use a stream of its own.
class Random {
public:
    static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int begin, int end) { return Stream().Range(begin, end); }
};

}  // namespace gobble
