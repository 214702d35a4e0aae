#include "engine/Install.h"

#include "engine/media/MediaTypes.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace gobble {

void InstallEngine(EngineOptions options) {
    Engine::Initialize(std::move(options));

    // Within a frame phase the subsystems work in this order.
    InstallPlatform();
    InstallPhysics();
    InstallMotion();
    InstallUi();
    InstallMedia();
    InstallRender();
}

}  // namespace gobble
