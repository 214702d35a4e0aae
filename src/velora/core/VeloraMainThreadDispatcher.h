#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "velora/core/IThreadingService.h"

namespace gobble::velora {

/// Starts, once a frame, all the work that any thread has queued for the main thread.
class VeloraMainThreadDispatcher final : public Component {
public:
    VeloraMainThreadDispatcher();

    /// The queue's producing end. It is shared because SDK threads may go on using it after the scene is gone.
    std::shared_ptr<IThreadingService> Service() const;

private:
    class ExecutionQueue;

    void OnCreate() override;
    void OnFrame() override;

    std::shared_ptr<ExecutionQueue> _executionQueue;

    SCENE_FIELDS(VeloraMainThreadDispatcher)
};

}  // namespace gobble::velora
