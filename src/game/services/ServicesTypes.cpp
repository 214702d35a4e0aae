#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/services/AdWrapper.h"

namespace gobble::game {

void RegisterServicesTypes() {
    ComponentTypes::Register<AdWrapper>();
}

}  // namespace gobble::game
