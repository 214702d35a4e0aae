#include "engine/scene/ComponentTypes.h"
#include "game/GameTypes.h"
#include "game/hazards/Spikes.h"

namespace gobble::game {

void RegisterHazardTypes() {
    ComponentTypes::Register<Spikes>();
}

}  // namespace gobble::game
