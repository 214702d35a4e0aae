#pragma once

#include "sdk/Consent.h"
#include "sdk/local/StandIn.h"
#include "sdk/local/TestAdView.h"

namespace gobble::sdk {

/// The desktop stand-in for the consent SDK. Consent is not required unless `sdk.json` says otherwise; a required one
/// is asked for with a test form on the game's canvas.
class LocalConsent final : public IConsent, private StandIn {
public:
    LocalConsent();

    void RaiseEventsOnMainThread() override { Record("RaiseEventsOnMainThread"); }
    void StartEventExecutor() override { Record("StartEventExecutor"); }

    void UpdateConsentInfo(bool isUnderAgeOfConsent, Callback onUpdated) override;
    ConsentStatus Status() const override { return _status; }
    void ShowFormIfRequired(Callback onDismissed) override;
    bool IsConsentGiven() const override { return _isGranted; }

private:
    std::optional<ConsentError> ErrorOf(std::string_view key) const;
    void Dismiss(const Callback& onDismissed, bool isGranted);

    ConsentStatus _status = ConsentStatus::Unknown;
    bool _isGranted = false;
    TestAdView _form;
};

}  // namespace gobble::sdk
