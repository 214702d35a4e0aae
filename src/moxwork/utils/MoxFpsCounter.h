#pragma once

#include <string>

#include "engine/core/NumberText.h"

namespace gobble::mox {

/// A smoothed frame rate. The smoothing starts from a frame time of zero, so the first readings are too high.
class MoxFpsCounter {
public:
    void Update(float aDeltaTime) {
        _deltaTime += (aDeltaTime - _deltaTime) * kSmoothing;
        _msec = _deltaTime * kMillisecondsPerSecond;
        _fps = 1.0f / _deltaTime;
    }

    float Fps() const { return _fps; }
    float Ms() const { return _msec; }
    std::string FpsStr() const { return NumberText::Fixed(_fps, 1); }
    std::string MsStr() const { return NumberText::Fixed(_msec, 1); }

private:
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kMillisecondsPerSecond = 1000.0f;

    float _deltaTime = 0.0f;
    float _msec = 0.0f;
    float _fps = 0.0f;
};

}  // namespace gobble::mox
