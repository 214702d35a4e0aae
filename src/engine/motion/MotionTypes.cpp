#include "engine/motion/MotionTypes.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"

namespace gobble {

void InstallMotion() {
    Engine::On(FramePhase::Animate, &Tween::AdvanceAll);
}

}  // namespace gobble
