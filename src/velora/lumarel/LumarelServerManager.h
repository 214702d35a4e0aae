#pragma once

#include "engine/core/Reflection.h"

namespace gobble::velora {

/// Asks the game-service backend for its time.
class LumarelServerManager {
public:
    /// The server's answer.
    struct LumarelServerTime {
        int ts_int = -1;

        RECORD_FIELDS(LumarelServerTime, ts_int)
    };

    /// -1 on any failure. Holds the calling thread for up to three seconds.
    static int GetServerTime();
};

}  // namespace gobble::velora
