#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "velora/core/JsonRecords.h"
#include "velora/core/RemoteGameConfig.h"

namespace gobble::velora {

struct AppFlags;

/// The one way to the configuration and to the facts of this launch. Main thread only.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual const std::string& InitialConfigVersion() const = 0;
    virtual const std::string& CurrentConfigVersion() const = 0;
    /// 1 on the first launch.
    virtual int SessionSerialNumber() const = 0;
    virtual bool IsFirstGameStart() const = 0;

    // These follow the configuration that is applied at the time of the call.
    virtual const velora::AdConfig& AdConfig() const = 0;
    virtual const VeloraConfig& GameConfig() const = 0;
    virtual const std::vector<CpaEvent>& CpaEvents() const = 0;
    virtual const velora::SessionTracking& SessionTracking() const = 0;
    virtual const velora::CmpConfig& CmpConfig() const = 0;

    virtual const velora::AppFlags& AppFlags() const = 0;
    virtual int GenerateNextSessionSerialNumber() = 0;

    /// The app's own record, filled from `game_config` at the first call and shared by all callers for the life of the
    /// process. A field with a value of the wrong type is reported and takes the built-in copy's value, or its default.
    template <std::derived_from<VeloraConfig> T>
    T& GetCustomConfig() {
        return static_cast<T&>(FindOrBuildCustomConfig(typeid(T), &BuildCustomConfig<T>));
    }

protected:
    /// Reads one field of a record from the given value; throws `JsonError` and changes nothing when it does not fit.
    using ReadField = std::function<void(const JsonValue&)>;
    using FillField = std::function<void(std::string_view name, const ReadField& read)>;
    using CustomConfigBuilder = std::shared_ptr<VeloraConfig> (*)(const FillField&);

    virtual VeloraConfig& FindOrBuildCustomConfig(std::type_index type, CustomConfigBuilder build) = 0;

private:
    template <class T>
    static std::shared_ptr<VeloraConfig> BuildCustomConfig(const FillField& fill) {
        auto record = std::make_shared<T>();
        ForEachField(*record, [&fill](std::string_view name, auto& field) {
            fill(name, [&field, name](const JsonValue& value) {
                auto result = field;
                ReadJson(value, result, std::string(name));
                field = std::move(result);
            });
        });
        return record;
    }
};

}  // namespace gobble::velora
