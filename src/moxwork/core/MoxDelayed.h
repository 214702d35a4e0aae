#pragma once

#include <memory>
#include <utility>

#include "moxwork/core/DelayedCall.h"
#include "moxwork/core/MoxDelayedCallScenario.h"

namespace gobble::mox {

/// Runs functions after a delay. Time passes for them only when somebody calls `MoxEngine::Execute`.
class MoxDelayed {
public:
    /// Joins the root scenario on first use.
    static MoxDelayedCallScenario& Scenario();

    /// The result may be kept, to switch the call to real time or to cancel it.
    template <class Function, class... Args>
    static std::shared_ptr<DelayedCall<Args...>> Call(float aDelay, Function aFunc, Args... aArgs) {
        auto call = std::make_shared<DelayedCall<Args...>>();
        call->SetProcess(std::move(aFunc));
        if constexpr (sizeof...(Args) > 0) call->SetArgumens(std::move(aArgs)...);
        call->delay = aDelay;
        Scenario().Add(call);
        return call;
    }
};

}  // namespace gobble::mox
