#pragma once

#include <functional>
#include <future>

#include "engine/scene/Routine.h"

namespace gobble::velora {

/// Moves work onto the main thread, where it starts in the order it was queued. Any thread. Delays are real seconds.
class IThreadingService {
public:
    virtual ~IThreadingService() = default;

    virtual void ExecuteOnMainThread(std::function<void()> action, float delay = 0.0f) = 0;
    virtual void ExecuteOnMainThread(Routine routine) = 0;

    /// The future takes over what the action throws. Waiting for it on the main thread would never end.
    virtual std::future<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay = 0.0f) = 0;
};

}  // namespace gobble::velora
