#pragma once

namespace gobble::sdk {

/// Provides a desktop stand-in for every SDK interface. Call it once, after the engine is installed.
void InstallLocalSdks();

}  // namespace gobble::sdk
