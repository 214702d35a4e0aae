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
    // Just after an update of the app the answer only refreshes the cache, which the next launch begins from.
    velora::LumarelRemoteConfig::TakeResponse(answer, true);
    velora::LumarelRemoteConfig::LoadLocalGameConfig(velora::LumarelConfig::gameId(), Device::Facts().appVersion);
    velora::LumarelRemoteConfig::TakeResponse(answer, false);
    velora::DataService service(velora::Velora::Settings());
    const game::ScrapeToSnackConfig& config = service.GetCustomConfig<game::ScrapeToSnackConfig>();
    (void)config;
    fuzz::RunFrame();
    return 0;
}
