/*
 * Settles the stored facts of this launch in the constructor, then answers from memory. The
 * getters for the applied configuration return references into the shared `Lumarel::remoteConfig`.
 * Custom records take another path: each is filled field by field from the raw JSON, with the
 * built-in copy standing in for a value that does not fit, and is then cached by type.
 */
#include "velora/core/DataService.h"

#include <limits>

#include <fmt/format.h>

#include "engine/platform/Preferences.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/Velora.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelRemoteConfig.h"

namespace gobble::velora {
namespace {

constexpr const char* kLoggerOrigin = "DataService";

// Repeats the read on the built-in value. A second `JsonError` ends here, so one bad field does
// not stop the rest of the record.
void ReadFromBuiltInCopy(std::string_view name, const std::function<void(const JsonValue&)>& read) {
    try {
        read(LumarelRemoteConfig::BuiltInGameConfig()[name]);
    } catch (const JsonError&) {
        // The built-in copy is no better, so the field keeps its default.
    }
}

}  // namespace

DataService::DataService(const AppRegistrySettings& settings)
    : _settings(settings), _isFirstGameStart(!Preferences::Has(DataKeys::InitialVersion)) {
    // The flag was taken before this write creates the key. The initial version is therefore
    // written once: installed with 1.2 and updated to 1.5, the app reports 1.2 as initial and 1.5
    // as current.
    if (_isFirstGameStart) {
        Preferences::SetString(DataKeys::InitialVersion, LumarelRemoteConfig::version);
        Preferences::Save();
    }
    _initialConfigVersion = Preferences::GetString(DataKeys::InitialVersion);
    Velora::Logger().SetCustomKey("initial_config", _initialConfigVersion);

    _currentConfigVersion = LumarelRemoteConfig::version;
    Velora::Logger().SetCustomKey("current_config", _currentConfigVersion);

    GenerateNextSessionSerialNumber();
}

const AdConfig& DataService::AdConfig() const {
    return Lumarel::remoteConfig.adConfig;
}

const VeloraConfig& DataService::GameConfig() const {
    return Lumarel::remoteConfig;
}

const std::vector<CpaEvent>& DataService::CpaEvents() const {
    return Lumarel::remoteConfig.cpaEvents;
}

const SessionTracking& DataService::SessionTracking() const {
    return Lumarel::remoteConfig.sessionTracking;
}

const CmpConfig& DataService::CmpConfig() const {
    return Lumarel::remoteConfig.cmp;
}

const AppFlags& DataService::AppFlags() const {
    return _settings.config.app.flags;
}

int DataService::GenerateNextSessionSerialNumber() {
    const int previous = Preferences::GetInt(DataKeys::SessionNumber);
    // A stored 4 gives 5, but the largest int stays as it is, because adding to it would overflow.
    _sessionSerialNumber = previous == std::numeric_limits<int>::max() ? previous : previous + 1;
    Preferences::SetInt(DataKeys::SessionNumber, _sessionSerialNumber);
    Preferences::Save();
    return _sessionSerialNumber;
}

VeloraConfig& DataService::FindOrBuildCustomConfig(std::type_index type, CustomConfigBuilder build) {
    if (const auto cached = _customConfigs.find(type); cached != _customConfigs.end()) return *cached->second;

    // Without remote JSON this is a null value, so the reads change nothing and the record keeps
    // its defaults. Text that does not parse throws before anything is cached.
    const JsonValue gameConfig = Lumarel::remoteConfigJson ? JsonValue::Parse(*Lumarel::remoteConfigJson) : JsonValue();
    const auto fill = [&gameConfig](std::string_view name, const ReadField& read) {
        try {
            // An absent name reads as null and does not throw, so it leaves the default without
            // asking the built-in copy.
            read(gameConfig[name]);
        } catch (const JsonError& error) {
            Velora::Logger().LogError(kLoggerOrigin, fmt::format("Ignoring a value of game_config: {}", error.what()));
            ReadFromBuiltInCopy(name, read);
        }
    };
    return *_customConfigs.emplace(type, build(fill)).first->second;
}

}  // namespace gobble::velora
