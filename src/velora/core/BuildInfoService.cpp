/*
 * Loads the optional build info once, in the constructor, for the getters to hand out.
 */
#include "velora/core/BuildInfoService.h"

#include "engine/core/Strings.h"
#include "velora/core/VeloraUtils.h"

namespace gobble::velora {
namespace {

std::string TextIgnoringCase(const JsonValue& object, std::string_view name) {
    // The first key that matches wins, and a value without text counts as empty.
    for (const std::string& key : object.Keys()) {
        if (Strings::EqualsIgnoreCase(key, name)) return object[key].AsText().value_or("");
    }
    return {};
}

}  // namespace

BuildInfoService::BuildInfoService() {
    const std::optional<std::string> text = VeloraUtils::LoadTextResource(BuildInfoFileName);
    // Leaves the info unset, so IsAvailable returns false.
    if (!text) return;
    const JsonValue document = JsonValue::Parse(*text);
    _buildInfo = {.Id = TextIgnoringCase(document, "Id"), .GitRef = TextIgnoringCase(document, "GitRef")};
}

}  // namespace gobble::velora
