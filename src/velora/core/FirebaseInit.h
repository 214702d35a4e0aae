#pragma once

#include "engine/scene/Component.h"

namespace gobble::velora {

class ILoggerService;

/// Brings Firebase up in the background, then opens the event queue and connects the logger to it.
class FirebaseInit final : public Component {
public:
    static constexpr const char* FirebaseVersion = "12.5.0";
    static constexpr const char* LoggerOrigin = "FirebaseInit";

    /// Has to be called before the component starts. The logger has to last for the process.
    void SetLoggerService(ILoggerService& logger) { _logger = &logger; }

private:
    void OnStart() override;

    ILoggerService* _logger = nullptr;

    SCENE_FIELDS(FirebaseInit)
};

}  // namespace gobble::velora
