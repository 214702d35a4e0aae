#pragma once

#include <string>

#include "engine/core/Math.h"

namespace gobble::mox {

/// Random numbers and ids, drawn from the engine's source.
class MoxRandom {
public:
    /// Uniform from `-aRange` to `aRange`.
    static float Randomness(float aRange);
    static float Range(float aLower, float aUpper);
    /// From `aBounds.x` to `aBounds.y`.
    static float Range(const Vec2& aBounds) { return Range(aBounds.x, aBounds.y); }
    /// Includes both bounds, but each comes up only half as often as a number between them.
    static int Range(int aLower, int aUpper);

    /// A GUID in its usual 36 characters.
    static std::string GetGuidDefault();
    /// The Unix time and two random numbers, joined by hyphens.
    static std::string GetGuid();
};

}  // namespace gobble::mox
