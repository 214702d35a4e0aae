// The bytes of the server's answer, through all that the game does with them at this launch and the next.

#include "engine/platform/Device.h"
#include "fuzz/FuzzGame.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "velora/core/DataService.h"
#include "velora/lumarel/LumarelConfig.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

using namespace gobble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartKit();
    const HttpResponse answer{
        .result = HttpResult::Success, .status = 200, .body = std::string(fuzz::Text(data, size))};
    velora::LumarelRemoteConfig::TakeResponse(answer, false);
    // The next launch begins from the cache that this one left.
    velora::LumarelRemoteConfig::LoadLocalGameConfig(velora::LumarelConfig::gameId(), Device::Facts().appVersion);
    velora::DataService service(velora::Velora::Settings());
    const game::ScrapeToSnackConfig& config = service.GetCustomConfig<game::ScrapeToSnackConfig>();
    (void)config;
    fuzz::RunFrame();
    return 0;
}
