/*
 * Moves the object down and back with two chained tweens per swing, and each swing starts the next
 * until the count runs out.
 */
#include "game/level/Shaker.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace gobble::game {

void Shaker::Shake() {
    if (_shaking) return;
    _shaking = true;
    Swing();
}

void Shaker::Swing() {
    const Ref<Transform> transform = GetTransform();
    const float start = transform->Position().y;
    Tween::MoveY(transform, start - _maxDistShake, ShakeStepDelay).With(ShakeEase).Then(this, [this, transform, start] {
        Tween::MoveY(transform, start, ShakeStepDelay).With(ShakeEase).Then(this, [this] {
            // With the defaults four swings run, 0.33, 0.2475, 0.186 and 0.139 deep, in about 1.2
            // seconds.
            if (++_countShake <= ShakeCount) {
                _maxDistShake *= ShakeAmplitude;
                return Swing();
            }
            _countShake = 0;
            _shaking = false;
            _maxDistShake = ShakeMaxDist;
        });
    });
}

}  // namespace gobble::game
