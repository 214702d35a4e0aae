#pragma once

#include <string>
#include <vector>

#include "playtest/Session.h"

namespace gobble::playtest {

inline constexpr double kOutcomePatience = 20;  // simulated seconds after the last stroke of `solve`
inline constexpr double kIdleSeconds = 30;      // of `idle`

/// `solve` and `idle`: plays each scene, or every listed level, in a launch of its own, and prints a line for each.
/// Returns the exit code.
int SolveLevels(const SessionOptions& options, std::vector<std::string> scenes);
int IdleLevels(const SessionOptions& options, std::vector<std::string> scenes);
/// What their lines say, for the command line's help.
std::string SolveHelp();
std::string IdleHelp();

}  // namespace gobble::playtest
