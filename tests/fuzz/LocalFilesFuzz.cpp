// The files that the kit and the stand-ins read from the build and the data folder: the settings asset, the saved
// settings of the game-service SDK and the stand-ins' own settings. The first byte chooses the file.

#include "fuzz/FuzzGame.h"
#include "sdk/local/StandIn.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/JsonValue.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/LumarelSavedSettings.h"

using namespace gobble;

namespace {

/// Asks of its section what the stand-ins ask of theirs.
class AnyStandIn final : public sdk::StandIn {
public:
    explicit AnyStandIn(std::string_view settings) : StandIn("applovin", settings) {}

    void AskEverything() const {
        for (const char* key : {"initSuccess", "attribution", "attribution.costAmount", "loadDelay", "revenue.Banner",
                                "networks", "noFill", "network.name", "status"}) {
            (void)HasSetting(key);
            (void)BoolSetting(key);
            (void)NumberSetting(key);
            (void)TextSetting(key);
            (void)TextListSetting(key);
        }
        (void)IsStalled("Initialize");
        try {
            Record("LoadInterstitial");
        } catch (const Error&) {
            // Listed under "fail".
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InstallGame();
    if (size == 0) return 0;
    const std::string_view bytes = fuzz::Text(data + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                fuzz::WriteAsset("resources/VeloraSettings.json", bytes);
                (void)velora::AppRegistrySettingsResolver::Load();
                break;
            case 1: (void)velora::VeloraUtils::FromJson<velora::LumarelSavedSettings>(bytes); break;
            default: AnyStandIn(bytes).AskEverything();
        }
    } catch (const velora::JsonError&) {
        // How a text that is no document, or holds a value of the wrong type, is refused.
    } catch (const Error& error) {
        // A settings asset that holds nothing at all.
        if (std::string_view(error.what()) != "Failed to load App Registry Settings : not found") throw;
    }
    return 0;
}
