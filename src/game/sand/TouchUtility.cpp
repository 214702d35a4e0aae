/*
 * Reads one of this frame's touches, throwing for an index outside 0 to TouchCount() - 1.
 */
#include "game/sand/TouchUtility.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble::game {

Touch TouchUtility::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw ArgumentError(fmt::format("There is no touch {}", index));
    return Input::Touches()[index];
}

}  // namespace gobble::game
