#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace gobble::velora {

/// The outside servers and the token that two of them ask for, from the resource "ServiceEndpoints".
/// A host is reached over HTTPS unless it names its own scheme. A request to an empty host fails at once.
struct ServiceEndpoints {
    std::string kitHost;     // the kit maker's cloud functions
    std::string configHost;  // the game-service backend's remote configuration
    std::string apiHost;     // the game-service backend's API
    std::string appToken;    // a secret: never log or record it

    /// Read at the first call. Tools and tests may change it before the kit starts.
    static ServiceEndpoints& Current();

    /// Leads all three hosts to one server, such as "http://127.0.0.1:8080".
    void PointAt(const std::string& host);

    /// Empty for an empty host.
    static std::string Url(const std::string& host, std::string_view pathAndQuery);
    /// Percent-encodes one query value or path segment.
    static std::string Escape(std::string_view text);

    RECORD_FIELDS(ServiceEndpoints, kitHost, configHost, apiHost, appToken)
};

}  // namespace gobble::velora
