#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Reflection.h"
#include "sdk/BackEnds.h"

namespace gobble::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
ENUM_NAMES(ConsentStatus, Unknown, NotRequired, Required, Obtained)

/// Why a step of the consent flow failed.
struct ConsentError {
    int code = 0;
    std::string message;
};

/// Google's consent SDK as far as the kit uses it.
class IConsent {
public:
    using Callback = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~IConsent() = default;

    // The callbacks arrive on the main thread once both of these have been called.
    virtual void RaiseEventsOnMainThread() = 0;
    virtual void StartEventExecutor() = 0;

    virtual void UpdateConsentInfo(bool isUnderAgeOfConsent, Callback onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void ShowFormIfRequired(Callback onDismissed) = 0;
    /// What the player chose in the form: true only when they agreed to personalised ads and measurement.
    virtual bool IsConsentGiven() const = 0;
};

}  // namespace gobble::sdk
