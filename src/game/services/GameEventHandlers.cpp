#include "game/services/GameEventHandlers.h"

namespace gobble::game {

void RegisterGameEventHandlers(velora::IAnalyticsService& /*analytics*/) {}

}  // namespace gobble::game
