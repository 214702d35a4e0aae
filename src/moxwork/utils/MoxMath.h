/*
 * Compares, clamps, interpolates and measures floats and vectors, without any state. The vector
 * forms apply the scalar ones to each component, and the clamping functions all go through
 * `TrimToRange`.
 */
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace gobble::mox {

/// Small float operations. Nothing is clamped or guarded against division by zero unless its name says so.
class MoxMath {
public:
    /// Both bounds are excluded.
    static bool InRange(float aValue, float aLower, float aUpper) { return aValue > aLower && aValue < aUpper; }

    /// A tie goes to `aOut2`.
    static float Closest(float aValue, float aOut1, float aOut2) {
        return std::abs(aValue - aOut1) < std::abs(aValue - aOut2) ? aOut1 : aOut2;
    }

    // The limit must not be negative, or the two bounds change places.
    static float Limit(float aValue, float aLimit) { return TrimToRange(aValue, -aLimit, aLimit); }

    static float TrimToRange(float aValue, float aLower, float aUpper) {
        // The upper bound is tested first, so it wins for a value above it even if the bounds are
        // swapped. NaN fails both tests and is returned unchanged.
        if (aValue > aUpper) return aUpper;
        return aValue < aLower ? aLower : aValue;
    }

    static bool Equal(float aA, float aB, float aDiff) { return std::abs(aA - aB) <= aDiff; }

    static bool Equal(const Vec2& aA, const Vec2& aB, float aDiff) {
        // Each axis is tested alone, so with a tolerance of 1 the points (0, 0) and (1, 1) are
        // equal, though about 1.41 apart.
        return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff);
    }

    static bool Equal(const Vec3& aA, const Vec3& aB, float aDiff) {
        return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff) && Equal(aA.z, aB.z, aDiff);
    }

    static float Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2) {
        // 5 in 0 to 10 is 0.5, which gives 150 in 100 to 200. A value outside the source range
        // lands outside the target too: 15 gives 250.
        return Lerp(aLower2, aUpper2, LerpInv(aLower1, aUpper1, aValue));
    }

    // Weighting both ends gives exactly `aUpper` at 1 for finite bounds.
    static float Lerp(float aLower, float aUpper, float aValue) { return (1.0f - aValue) * aLower + aValue * aUpper; }

    static Vec2 Lerp(const Vec2& aLower, const Vec2& aUpper, float aCoef) {
        return {Lerp(aLower.x, aUpper.x, aCoef), Lerp(aLower.y, aUpper.y, aCoef)};
    }

    static float LerpClamped(float aLower, float aUpper, float aValue) {
        return Lerp(aLower, aUpper, TrimToRange(aValue, 0.0f, 1.0f));
    }

    static float LerpInv(float aLower, float aUpper, float aValue) { return (aValue - aLower) / (aUpper - aLower); }

    static float Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }
    static float Distance(const Vec2& aA) { return Distance(aA.x, aA.y); }
    static float Distance(const Vec2& aA, const Vec2& aB) { return Distance(aB - aA); }

    static float Max(float aA, float aB) { return aA > aB ? aA : aB; }
    static int Max(int aA, int aB) { return aA > aB ? aA : aB; }
    static float Min(float aA, float aB) { return aA < aB ? aA : aB; }
    static int Min(int aA, int aB) { return aA < aB ? aA : aB; }

    /// Shrinks a size in proportion. Only one side is fitted, the width first, so the height may still exceed the box.
    static Vec2 Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight) {
        if (aWidth <= aMaxWidth && aHeight <= aMaxHeight) return {aWidth, aHeight};
        if (aWidth >= aMaxWidth) return {aMaxWidth, aHeight * aMaxWidth / aWidth};
        // Reached only when the width is below its maximum and the height above: 50 by 100 in a
        // box of 100 by 20 becomes 10 by 20.
        return {aWidth * aMaxHeight / aHeight, aMaxHeight};
    }
};

}  // namespace gobble::mox
