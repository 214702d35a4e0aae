#pragma once

#include "moxwork/core/MoxBaseScenario.h"

namespace gobble::mox {

/// The ordinary scenario; `MoxDebugScenario` is the one that profiles.
class MoxScenario : public MoxBaseScenario {
public:
    using MoxBaseScenario::MoxBaseScenario;
};

}  // namespace gobble::mox
