#include "app/Application.h"

#include "engine/Install.h"
#include "moxwork/MoxworkTypes.h"

namespace gobble {

void InstallApplication(EngineOptions options) {
    InstallEngine(std::move(options));
    mox::RegisterMoxworkTypes();
}

}  // namespace gobble
