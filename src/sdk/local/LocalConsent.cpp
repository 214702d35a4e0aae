/*
 * Plays the consent flow from settings. UpdateConsentInfo settles _status, ShowFormIfRequired
 * reads it and opens a test form if consent is required, and the form's two buttons end in
 * Dismiss. Callers therefore have to wait for the update's answer before they ask for the form,
 * since the status changes only then.
 */
#include "sdk/local/LocalConsent.h"

namespace gobble::sdk {
namespace {

constexpr float kAnswerDelay = 0.0f;  // real seconds: at the next frame

}  // namespace

LocalConsent::LocalConsent() : StandIn("consent") {}

void LocalConsent::UpdateConsentInfo(bool isUnderAgeOfConsent, Callback onUpdated) {
    Record("UpdateConsentInfo", {{"isUnderAgeOfConsent", isUnderAgeOfConsent}});
    // The error is picked at the call, the status only when the answer runs. On an error the
    // earlier status and choice stay.
    const std::optional<ConsentError> error = ErrorOf("updateError");
    const auto answer = [this, error, onUpdated = std::move(onUpdated)] {
        if (!error) {
            const std::string name = TextSetting("status").value_or("NotRequired");
            // A name that is not a ConsentStatus becomes Unknown, which opens no form.
            _status = ParseEnum<ConsentStatus>(name).value_or(ConsentStatus::Unknown);
            // A choice made at an earlier launch, as the real SDK keeps it.
            if (_status == ConsentStatus::Obtained) _isGranted = BoolSetting("granted").value_or(true);
        }
        onUpdated(error);
    };
    AnswerOnMainThread("UpdateConsentInfo", answer, kAnswerDelay);
}

void LocalConsent::ShowFormIfRequired(Callback onDismissed) {
    Record("ShowFormIfRequired", {{"status", EnumName(_status)}});
    if (const std::optional<ConsentError> error = ErrorOf("formError")) {
        AnswerOnMainThread("ShowFormIfRequired", [error, onDismissed = std::move(onDismissed)] { onDismissed(error); });
        return;
    }
    // A call while the form is open is answered without an error and leaves that form to the first
    // caller.
    if (_status != ConsentStatus::Required || _form.IsOpen()) {
        AnswerOnMainThread("ShowFormIfRequired", [onDismissed = std::move(onDismissed)] { onDismissed({}); });
        return;
    }
    _form = TestAdView("templates/sdk/TestConsentForm.yaml", true);
    _form.OnTap("ConsentAccept", [this, onDismissed] { Dismiss(onDismissed, true); });
    _form.OnTap("ConsentDecline", [this, onDismissed] { Dismiss(onDismissed, false); });
}

// The message alone decides whether there is an error; errorCode is shared by both keys and
// defaults to 1.
std::optional<ConsentError> LocalConsent::ErrorOf(std::string_view key) const {
    const std::optional<std::string> message = TextSetting(key);
    if (!message) return {};
    return ConsentError{.code = static_cast<int>(NumberSetting("errorCode").value_or(1)), .message = *message};
}

void LocalConsent::Dismiss(const Callback& onDismissed, bool isGranted) {
    Record("Dismiss", {{"granted", isGranted}});
    // Status and choice are set before the callback runs, so a further ShowFormIfRequired from
    // there opens no second form.
    _status = ConsentStatus::Obtained;
    _isGranted = isGranted;
    const Callback answer = onDismissed;  // the form's buttons, which hold the callback, go with it
    _form.Close();
    answer({});
}

}  // namespace gobble::sdk
