#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "moxwork/core/DelayedCall.h"
#include "moxwork/core/MoxScenario.h"

namespace gobble::mox {

/// Counts delayed calls down at each `Execute`, newest first, whether or not it is enabled.
class MoxDelayedCallScenario final : public MoxScenario {
public:
    using Call = std::shared_ptr<DelayedCall<>>;

    MoxDelayedCallScenario() : MoxScenario("Delayed Call Scenario") {}

    void AddedToEngine() override { DropAll(); }
    void RemovedFromEngine() override { DropAll(); }
    /// A function that throws is logged and its call dropped; the tick goes on.
    void Execute() override;

    using MoxScenario::Add;
    using MoxScenario::Remove;
    /// During a tick, both wait until it is over.
    void Add(Call aDelayedCall);
    void Remove(Call aDelayedCall);
    void Clear() { _delayedCalls.clear(); }

private:
    void UpdateCalls();
    void ApplyPending();
    void DropAll();

    int _lockCount = 0;
    std::vector<Call> _delayedCalls;
    std::vector<std::pair<Call, PendingChange>> _callPending;
};

}  // namespace gobble::mox
