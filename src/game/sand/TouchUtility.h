#pragma once

#include "engine/platform/Input.h"

namespace gobble::game {

/// The touches of this frame, for whatever erases sand.
class TouchUtility {
public:
    /// While this is off, nothing is to read them.
    static inline bool Enabled = true;

    static int TouchCount() { return static_cast<int>(Input::Touches().size()); }
    /// Throws ArgumentError if there is no such touch.
    static Touch GetTouch(int index);
};

}  // namespace gobble::game
