/*
 * Makes the kit's components known to the engine's type registry and installs the load tracking,
 * in one call at start-up.
 */
#include "velora/VeloraTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/FirebaseInit.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraExceptionTracker.h"
#include "velora/core/VeloraMainThreadDispatcher.h"
#include "velora/core/VeloraSessionTracker.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelLocalizationText.h"

namespace gobble::velora {

void RegisterVeloraTypes() {
    // A new component of the kit has to be added to this list to be registered along with the
    // others.
    ComponentTypes::Register<FirebaseInit, Lumarel, LumarelLocalizationText, Velora, VeloraExceptionTracker,
                             VeloraMainThreadDispatcher, VeloraSessionTracker>();
    SystemLoadTracking::Install();
}

}  // namespace gobble::velora
