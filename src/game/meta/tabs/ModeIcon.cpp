/*
 * Gives the menu icons their endless pulse and tap sound.
 */
#include "game/meta/tabs/ModeIcon.h"

#include "engine/motion/Tween.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseHalfSeconds = 0.5f;

}  // namespace

void ModeIcon::PinPongAnimation() {
    // Ending the old pulse and resetting the scale makes each new one swing between 1 and 1.05,
    // half a second each way.
    StopPulse();
    GetTransform().SetLocalScale(1.0f);
    Tween::Scale(GetTransform(), kPulseScale, kPulseHalfSeconds)
        .InRealTime()
        .Repeat(Tween::kForever, LoopMode::PingPong);
}

void ModeIcon::StopPulse() {
    // Ends every tween on this transform, not just the pulse.
    Tween::KillAll(GetTransform());
}

void ModeIcon::PlayTapSound() {
    if (const Ref<SoundController> sounds = GameManager::Get<SoundController>()) sounds->Play("ButtonTap");
}

}  // namespace gobble::game
