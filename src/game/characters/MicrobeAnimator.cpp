/*
 * Sets the mood of a face by changing how long it waits between blinks. Each mood stops the
 * running chain and starts another.
 */
#include "game/characters/MicrobeAnimator.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "game/shell/Delay.h"

namespace gobble::game {
namespace {

const Vec2 kShockedBlinking{0.2f, 0.8f};
// Equal ends make the wait a steady 0.2 seconds.
const Vec2 kTearfulBlinking{0.2f, 0.2f};
constexpr float kSadSeconds = 1.2f;

}  // namespace

void MicrobeAnimator::ShowDefaultAnim() {
    RestartBlinking(_blinkInterval);
}

void MicrobeAnimator::ShowShockAnim() {
    RestartBlinking(kShockedBlinking);
}

void MicrobeAnimator::ShowSadAnim() {
    RestartBlinking(kTearfulBlinking);
    // Queued after RestartBlinking, which stops all routines and would cancel it.
    Delay::Second(*this, kSadSeconds, [this] { ShowDefaultAnim(); });
}

void MicrobeAnimator::BlinkAnim(float min, float max) {
    Delay::Second(*this, Random::Range(min, max), [this, min, max] {
        if (_eyeAnimator) _eyeAnimator->Play("Blink");
        BlinkAnim(min, max);
    });
}

void MicrobeAnimator::RestartBlinking(Vec2 interval) {
    StopAllRoutines();
    BlinkAnim(interval.x, interval.y);
}

}  // namespace gobble::game
