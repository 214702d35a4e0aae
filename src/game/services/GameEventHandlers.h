#pragma once

namespace gobble::velora {
class IAnalyticsService;
}

namespace gobble::game {

/// Registers the handlers of the game's own events. Once in a process.
void RegisterGameEventHandlers(velora::IAnalyticsService& analytics);

}  // namespace gobble::game
