/*
 * Turns an ad record and an error record into one bracketed line each, leaving out an ad's network
 * placement and waterfall.
 */
#include "sdk/MaxRecords.h"

#include <fmt/format.h>

namespace gobble::sdk {

std::string MaxAdInfo::ToString() const {
    return fmt::format("[ad unit {}, network {}, creative {}, placement {}, revenue {}]", adUnitIdentifier, networkName,
                       creativeIdentifier, placement, revenue);
}

std::string MaxErrorInfo::ToString() const {
    return fmt::format("[error {}, network error {}, {}]", EnumName(code), mediatedNetworkErrorCode, adLoadFailureInfo);
}

}  // namespace gobble::sdk
