/*
 * Asks the kit's Java side about the device; a failed performance query gives a fixed word, while
 * a failed language query reaches the caller.
 */
#include "velora/core/ApplicationUtils.h"

#include <exception>

#include "sdk/JavaClasses.h"

namespace gobble::velora {

std::string ApplicationUtils::GetDevicePerformanceClass() {
    constexpr const char* kUnknown = "Unknown";
    try {
        return sdk::Get<sdk::IJavaSystemUtils>().getDevicePerformanceClass().value_or(kUnknown);
    } catch (const std::exception&) {
        // Covers a thrown failure; an empty answer is handled by value_or above.
        return kUnknown;
    }
}

std::string ApplicationUtils::GetSystemLanguage() {
    return sdk::Get<sdk::IJavaSystemUtils>().getSystemLanguage();
}

}  // namespace gobble::velora
