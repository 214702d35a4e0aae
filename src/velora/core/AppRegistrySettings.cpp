/*
 * Reads the settings document from a text resource into typed records, and offers the build
 * tooling its file paths, Base64 decoding and a map of mediation versions.
 */
#include "velora/core/AppRegistrySettings.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraUtils.h"

namespace gobble::velora {

AppRegistrySettings AppRegistrySettingsResolver::Load() {
    const std::string text = VeloraUtils::LoadTextResource(SettingsResourceName).value_or("");
    // A missing resource and a blank one both become a null document here, and so end in the same
    // error below.
    const JsonValue document = Strings::IsBlank(text) ? JsonValue() : JsonValue::Parse(text);
    if (document.IsNull()) throw Error("Failed to load App Registry Settings : not found");

    auto settings = VeloraUtils::FromJson<AppRegistrySettings>(document);
    Velora::Logger().Log("VeloraSettings", fmt::format("App Registry Settings [v{}] loaded", settings.version));
    return settings;
}

std::filesystem::path AppRegistrySettingsResolver::JsonPath() {
    // The file name without its extension must stay equal to SettingsResourceName, or Load looks
    // for another resource.
    return std::filesystem::path("Assets") / "Resources" / "VeloraSettings.asset";
}

std::filesystem::path AppRegistrySettingsResolver::ObsoleteJsonPath() {
    return JsonPath().replace_extension(".json");
}

std::string AppRegistrySettingsResolver::DecodeBase64(std::string_view encoded) {
    std::optional<std::string> text = Strings::FromBase64(encoded);
    if (!text) throw ArgumentError("The text is not Base64");
    return std::move(*text);
}

std::map<std::string, std::string> VeloraSettingsExtensions::GetMediationDictionaryFromSettings(
    const AppRegistrySettings& settings) {
    std::map<std::string, std::string> versions;
    // Later entries overwrite earlier ones, so the order decides: with 1.0 for iOS and 1.2 for
    // Google Play, the map holds 1.2. The Amazon store's list is not read.
    for (const AppMarketConfig* market : {&settings.config.ios, &settings.config.android.googlePlay}) {
        for (const MediationConfig& mediation : market->mediations) {
            if (!mediation.packageName.empty()) versions[mediation.packageName] = mediation.version;
        }
    }
    return versions;
}

}  // namespace gobble::velora
