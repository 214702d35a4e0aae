#pragma once

#include "playtest/Session.h"

namespace gobble::playtest {

/// `monkey`: plays at random for this many simulated minutes, and after each one closes what is open until a level is
/// in play again. Prints `ok FRAMES LEVELS`, or a line on what got stuck. Returns the exit code.
int PlayMonkey(const SessionOptions& options, int minutes);

}  // namespace gobble::playtest
