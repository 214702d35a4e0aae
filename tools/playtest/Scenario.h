#pragma once

#include <istream>
#include <string>

namespace gobble::playtest {

/// Plays a scenario line by line, as the lines arrive. Blank lines and those that begin with # are passed over.
/// Throws UsageError or ExpectationFailed, naming the line.
void PlayScenario(std::istream& lines, const std::string& name);
/// The lines that a scenario may hold, for the command line's help.
std::string ScenarioHelp();

}  // namespace gobble::playtest
