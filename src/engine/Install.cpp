#include "engine/Install.h"

namespace gobble {

void InstallEngine(EngineOptions options) {
    Engine::Initialize(std::move(options));

    // Within a frame phase the subsystems work in this order.
}

}  // namespace gobble
