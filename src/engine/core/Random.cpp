/*
 * Derives floats, integers and points from one 64-bit generator, whose state moves on with each
 * draw. The order and number of draws are therefore part of the sequence that a seed gives.
 */
#include "engine/core/Random.h"

namespace gobble {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest makes 1 reachable.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kSteps) / kSteps;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int begin, int end) {
    if (end <= begin) return begin;
    // Widened first, because the span of two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - begin);
    return static_cast<int>(begin + static_cast<int64_t>(Next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws, which parentheses would leave open.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace gobble
