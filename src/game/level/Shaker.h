#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace gobble::game {

/// Shakes its object up and down a few times, each swing shallower than the last.
class Shaker final : public Component {
public:
    Ease ShakeEase = Ease::InOutFlash;
    float ShakeStepDelay = 0.15f;  // seconds of each half-swing
    float ShakeMaxDist = 0.33f;    // depth of the first swing
    float ShakeAmplitude = 0.75f;  // what each swing keeps of the one before
    int ShakeCount = 3;            // swings after the first

    bool IsShaking() const { return _shaking; }
    /// Does nothing while a shake runs.
    void Shake();

private:
    void OnCreate() override { _maxDistShake = ShakeMaxDist; }
    void Swing();

    int _countShake = 0;
    float _maxDistShake = 0;
    bool _shaking = false;

    SCENE_FIELDS(Shaker, ShakeEase, ShakeStepDelay, ShakeMaxDist, ShakeAmplitude, ShakeCount)
};

}  // namespace gobble::game
