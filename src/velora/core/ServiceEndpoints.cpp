/*
 * Loads the endpoints from a JSON resource on first use and builds request addresses from them. A
 * missing or malformed resource leaves the hosts empty, and Url then gives an empty text instead
 * of an address. Url inserts the path and query unchanged, so values in them have to go through
 * Escape first.
 */
#include "velora/core/ServiceEndpoints.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "velora/core/VeloraUtils.h"

namespace gobble::velora {
namespace {

constexpr const char* kResourceName = "ServiceEndpoints";

ServiceEndpoints Load() {
    try {
        return VeloraUtils::FromJson<ServiceEndpoints>(VeloraUtils::LoadTextResource(kResourceName).value_or("{}"));
    } catch (const JsonError&) {
        // The parser's message quotes the text it stumbled over, which may be the token.
        Log::Error("The resource {} is malformed; staying offline", kResourceName);
        return {};
    }
}

bool IsUnreserved(char letter) {
    const bool isAlphanumeric =
        (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    return isAlphanumeric || std::string_view("-._~").find(letter) != std::string_view::npos;
}

}  // namespace

ServiceEndpoints& ServiceEndpoints::Current() {
    static ServiceEndpoints current = Load();
    return current;
}

void ServiceEndpoints::PointAt(const std::string& host) {
    kitHost = configHost = apiHost = host;
}

std::string ServiceEndpoints::Url(const std::string& host, std::string_view pathAndQuery) {
    if (host.empty()) return {};
    const bool hasScheme = host.find("://") != std::string::npos;
    return fmt::format("{}{}{}", hasScheme ? "" : "https://", host, pathAndQuery);
}

std::string ServiceEndpoints::Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // The cast keeps bytes above 127 from turning negative where char is signed. Each byte is
        // encoded by itself: a space gives %20, and a two-byte UTF-8 letter gives two such groups.
        escaped += IsUnreserved(letter) ? std::string(1, letter) : fmt::format("%{:02X}", std::uint8_t(letter));
    }
    return escaped;
}

}  // namespace gobble::velora
