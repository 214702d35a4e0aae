#include "app/Application.h"

#include "engine/Install.h"

namespace gobble {

void InstallApplication(EngineOptions options) {
    InstallEngine(std::move(options));
}

}  // namespace gobble
