#include "engine/Install.h"

#include "engine/media/MediaTypes.h"
#include "engine/motion/MotionTypes.h"

namespace gobble {

void InstallEngine(EngineOptions options) {
    Engine::Initialize(std::move(options));

    // Within a frame phase the subsystems work in this order.
    InstallMotion();
    InstallMedia();
}

}  // namespace gobble
