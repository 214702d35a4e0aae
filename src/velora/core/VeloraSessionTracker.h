#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace gobble::velora {

class IDataService;

/// Notes when the app leaves the foreground. However long it stays away, a session lasts as long as the process.
class VeloraSessionTracker final : public Component {
public:
    void Init(std::shared_ptr<IDataService> dataService) { _dataService = std::move(dataService); }

    /// Whole seconds of the local clock since the year 1; 0 while in the foreground.
    std::int64_t PausedAt() const { return _pausedAt; }

private:
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;

    void NotePause();

    std::shared_ptr<IDataService> _dataService;
    std::int64_t _pausedAt = 0;

    SCENE_FIELDS(VeloraSessionTracker)
};

}  // namespace gobble::velora
