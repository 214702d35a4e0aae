/*
 * Starts the program's parts in a fixed order: the engine, which takes over the options, then the
 * local SDKs, then the type registrations.
 */
#include "app/Application.h"

#include "engine/Install.h"
#include "game/GameTypes.h"
#include "moxwork/MoxworkTypes.h"
#include "sdk/local/LocalSdks.h"
#include "velora/VeloraTypes.h"

namespace gobble {

void InstallApplication(EngineOptions options) {
    InstallEngine(std::move(options));
    sdk::InstallLocalSdks();
    mox::RegisterMoxworkTypes();
    velora::RegisterVeloraTypes();
    game::RegisterGameTypes();
}

}  // namespace gobble
