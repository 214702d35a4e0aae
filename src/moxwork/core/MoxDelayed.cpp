/*
 * Creates the one shared delayed-call scenario on first use, and lets a call cancel itself by
 * having that scenario remove it.
 */
#include "moxwork/core/MoxDelayed.h"

#include "moxwork/core/MoxEngine.h"

namespace gobble::mox {
namespace {

constexpr int kAfterOrdinarySystems = -1;

}  // namespace

MoxDelayedCallScenario& MoxDelayed::Scenario() {
    static const auto scenario = MoxEngine::Add<MoxDelayedCallScenario>(kAfterOrdinarySystems);
    return *scenario;
}

void DelayedCall<>::Kill() {
    MoxDelayed::Scenario().Remove(weak_from_this().lock());
}

}  // namespace gobble::mox
