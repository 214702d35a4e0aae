#include "velora/VeloraTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "velora/core/FirebaseInit.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraExceptionTracker.h"
#include "velora/core/VeloraMainThreadDispatcher.h"
#include "velora/core/VeloraSessionTracker.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelLocalizationText.h"

namespace gobble::velora {

void RegisterVeloraTypes() {
    ComponentTypes::Register<FirebaseInit, Lumarel, LumarelLocalizationText, Velora, VeloraExceptionTracker,
                             VeloraMainThreadDispatcher, VeloraSessionTracker>();
}

}  // namespace gobble::velora
