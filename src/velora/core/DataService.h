/*
 * Declares the service behind `IDataService`, which keeps the facts of this launch as members and
 * reads the configuration from elsewhere on request.
 */
#pragma once

#include <map>

#include "velora/core/IDataService.h"

namespace gobble::velora {

struct AppRegistrySettings;

/// The stored preferences of the data service.
struct DataKeys {
    // Its presence marks a device that has started the game before, so renaming it would make the
    // next launch count as a first one.
    static constexpr const char* InitialVersion = "game.initial_version";
    static constexpr const char* SessionNumber = "game.session_number";
};

/// Serves the configuration that the game-service SDK applied, and counts launches: creating it counts one.
class DataService final : public IDataService {
public:
    /// The settings have to outlive the service.
    explicit DataService(const AppRegistrySettings& settings);

    const std::string& InitialConfigVersion() const override { return _initialConfigVersion; }
    const std::string& CurrentConfigVersion() const override { return _currentConfigVersion; }
    int SessionSerialNumber() const override { return _sessionSerialNumber; }
    bool IsFirstGameStart() const override { return _isFirstGameStart; }

    // The type needs its namespace here, because inside the class the plain name means the method.
    const velora::AdConfig& AdConfig() const override;
    const VeloraConfig& GameConfig() const override;
    const std::vector<CpaEvent>& CpaEvents() const override;
    const velora::SessionTracking& SessionTracking() const override;
    const velora::CmpConfig& CmpConfig() const override;
    const velora::AppFlags& AppFlags() const override;
    int GenerateNextSessionSerialNumber() override;

private:
    VeloraConfig& FindOrBuildCustomConfig(std::type_index type, CustomConfigBuilder build) override;

    // Held by reference, and used again whenever `AppFlags` is called.
    const AppRegistrySettings& _settings;
    bool _isFirstGameStart = false;
    std::string _initialConfigVersion;
    std::string _currentConfigVersion;
    int _sessionSerialNumber = 0;
    // Holds one record per requested type. Entries are not removed, so the references that
    // `GetCustomConfig` gave out stay valid as long as the service.
    std::map<std::type_index, std::shared_ptr<VeloraConfig>> _customConfigs;
};

}  // namespace gobble::velora
