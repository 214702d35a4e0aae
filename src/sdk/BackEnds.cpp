/*
 * Reports a missing SDK back end by throwing an error that names the interface.
 */
#include "sdk/BackEnds.h"

#include "engine/core/Error.h"

namespace gobble::sdk::detail {

void ThrowMissingBackEnd(const std::type_info& interface) {
    throw InvalidOperationError("No back end is installed for " + TypeName(interface));
}

}  // namespace gobble::sdk::detail
