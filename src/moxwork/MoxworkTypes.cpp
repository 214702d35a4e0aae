/*
 * Hands the framework's entity and debug scenario components to the engine's type registry.
 */
#include "moxwork/MoxworkTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "moxwork/core/MoxDebugScenario.h"
#include "moxwork/core/MoxEntity.h"

namespace gobble::mox {

void RegisterMoxworkTypes() {
    ComponentTypes::Register<MoxEntity, MoxDebugScenarioBehaviour>();
}

}  // namespace gobble::mox
