/*
 * Picks the tweeny curve for an ease and runs it from 0 to 1, with both ends settled beforehand.
 */
#include "engine/motion/Ease.h"

#include <tweeny/easing.h>

namespace gobble {

float Eased(Ease ease, float t) {
    // Times outside the motion hold its ends, and the ends come out exact whatever rounding the
    // curves have.
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    using Curves = tweeny::easing;
    const auto along = [t](const auto& curve) { return curve.run(t, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return along(Curves::sinusoidalIn);
        case Ease::OutSine: return along(Curves::sinusoidalOut);
        case Ease::InOutSine: return along(Curves::sinusoidalInOut);
        case Ease::InQuad:
        // A flash is a single sweep here, so the three of them share the quadratic curves.
        case Ease::InFlash: return along(Curves::quadraticIn);
        case Ease::OutQuad:
        case Ease::OutFlash: return along(Curves::quadraticOut);
        case Ease::InOutQuad:
        case Ease::InOutFlash: return along(Curves::quadraticInOut);
        case Ease::InBack: return along(Curves::backIn);
        case Ease::OutBack: return along(Curves::backOut);
        case Ease::OutElastic: return along(Curves::elasticOut);
        case Ease::OutBounce: return along(Curves::bounceOut);
    }
    // Reached only by a value that is not in the enum; it moves evenly.
    return t;
}

}  // namespace gobble
