#pragma once

#include <string>

#include "engine/core/Log.h"

namespace gobble::velora {

/// Reports the exceptions in the engine's log to the game-service backend.
class LumarelDebug {
public:
    static void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);

private:
    /// The context of the event.
    struct ExceptionData {
        std::string scene;
        std::string exception;
        std::string stackTrace;

        RECORD_FIELDS(ExceptionData, scene, exception, stackTrace)
    };

    static inline double _lastEventTimestamp = 0.0;
};

}  // namespace gobble::velora
