#pragma once

#include <vector>

#include "velora/analytics/AdType.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

/// Turns the mediation's load and revenue callbacks into ad analytics events.
class ApplovinMaxCallbackListener {
public:
    /// Subscribes for the rest of the process. A later call first ends the earlier subscriptions.
    static void Init(const VeloraBaseServices& services);

private:
    static inline std::vector<AdType> _fistLoadedAds;
};

}  // namespace gobble::velora
