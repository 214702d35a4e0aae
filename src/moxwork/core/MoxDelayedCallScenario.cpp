/*
 * Ticks the delayed calls and keeps their list steady meanwhile. `Execute` runs the base scenario
 * first, then holds a lock count above zero during `UpdateCalls`; an `Add` or `Remove` that
 * arrives in that time goes to `_callPending`, which `ApplyPending` replays when the count is back
 * at zero.
 */
#include "moxwork/core/MoxDelayedCallScenario.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace gobble::mox {

void MoxDelayedCallScenario::Execute() {
    MoxScenario::Execute();
    ++_lockCount;
    UpdateCalls();
    if (--_lockCount == 0) ApplyPending();
}

void MoxDelayedCallScenario::Add(Call aDelayedCall) {
    if (_lockCount > 0) {
        _callPending.emplace_back(std::move(aDelayedCall), PendingChange::Add);
    } else {
        _delayedCalls.push_back(std::move(aDelayedCall));
    }
}

void MoxDelayedCallScenario::Remove(Call aDelayedCall) {
    if (_lockCount > 0) {
        _callPending.emplace_back(std::move(aDelayedCall), PendingChange::Remove);
    } else if (const auto found = std::ranges::find(_delayedCalls, aDelayedCall); found != _delayedCalls.end()) {
        _delayedCalls.erase(found);
    }
}

void MoxDelayedCallScenario::UpdateCalls() {
    const float gameDelta = Time::Delta(Clock::Game);
    const float realDelta = Time::Delta(Clock::Real);
    // Going backwards, erasing entry i does not shift the entries still to be visited.
    for (std::size_t i = _delayedCalls.size(); i-- > 0;) {
        // A copy, so the call stays alive even if its function clears the list.
        const Call call = _delayedCalls[i];
        // Stays true if `Update` throws, which is what drops a failing call.
        bool isFinished = true;
        Guarded([&] { isFinished = call->Update(call->isUnscaledTime ? realDelta : gameDelta); });
        if (i >= _delayedCalls.size()) return;  // the function has cleared the list
        if (isFinished) _delayedCalls.erase(_delayedCalls.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MoxDelayedCallScenario::ApplyPending() {
    // Replayed in order of arrival, so a call added and then removed within one tick ends up off
    // the list.
    for (const auto& [call, change] : std::exchange(_callPending, {})) {
        if (change == PendingChange::Add) {
            Add(call);
        } else {
            Remove(call);
        }
    }
}

void MoxDelayedCallScenario::DropAll() {
    _delayedCalls.clear();
    _callPending.clear();
}

}  // namespace gobble::mox
