#include "engine/Install.h"

#include "engine/media/MediaTypes.h"

namespace gobble {

void InstallEngine(EngineOptions options) {
    Engine::Initialize(std::move(options));

    // Within a frame phase the subsystems work in this order.
    InstallMedia();
}

}  // namespace gobble
