/*
 * Scales world lengths to the integers that Clipper works in, so 1.5 becomes 150000.
 */
#include "game/sand/VectorEx.h"

#include <limits>

namespace gobble::game {

ClipperLib::cInt VectorEx::ToInteger(float length) {
    using Limits = std::numeric_limits<ClipperLib::cInt>;
    const float scaled = length * float2int64;
    // As a float the largest integer rounds up to one too big to hold, hence the strict
    // comparison. Not-a-number fails it too.
    return std::abs(scaled) < static_cast<float>(Limits::max()) ? static_cast<ClipperLib::cInt>(scaled) : Limits::min();
}

}  // namespace gobble::game
