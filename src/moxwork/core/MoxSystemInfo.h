#pragma once

#include <memory>
#include <string>

#include "moxwork/core/ISystem.h"

namespace gobble::mox {

/// What a debug scenario has measured of one system. Durations are in milliseconds.
class MoxSystemInfo {
public:
    /// An inactive system is skipped.
    bool isActive = true;

    explicit MoxSystemInfo(std::shared_ptr<ISystem> aSystem);

    const std::shared_ptr<ISystem>& System() const { return _system; }
    const std::string& SystemName() const { return _systemName; }
    bool IsInitializeSystem() const { return dynamic_cast<IInitializeSystem*>(_system.get()) != nullptr; }
    bool IsExecuteSystem() const { return dynamic_cast<IExecuteSystem*>(_system.get()) != nullptr; }

    double AccumulatedDuration() const { return _accumulated; }
    double MinDuration() const { return _min; }
    double MaxDuration() const { return _max; }
    double AverageDuration() const { return _sampleCount == 0 ? 0.0 : _accumulated / _sampleCount; }
    int SampleCount() const { return _sampleCount; }

    /// A sample that sets the minimum is not tried as a maximum.
    void AddDuration(double aDuration);
    /// The minimum and the maximum stay.
    void ResetDurations();

private:
    std::shared_ptr<ISystem> _system;
    std::string _systemName;
    double _accumulated = 0.0;
    double _min = 0.0;
    double _max = 0.0;
    int _sampleCount = 0;
};

}  // namespace gobble::mox
