// The analytics service's link to Adjust: its start, its device id and the attribution it reports.

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/platform/Preferences.h"
#include "velora/analytics/AnalyticsService.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/analytics/SystemLoadTracking.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/DataService.h"
#include "velora/core/IThreadingService.h"
#include "velora/core/JsonValue.h"
#include "velora/core/TimeUtils.h"
#include "velora/core/UAService.h"
#include "velora/core/Velora.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

constexpr const char* kOrigin = AnalyticsServiceConfig::LoggerOrigin;
// Adjust can answer with this text in place of an id; both HandleAdjustAdId and
// HandleSessionSuccess compare against it, so neither passes it on to be stored.
constexpr const char* kGdprConsent = "GDPR_Consent";

/// Where an install came from, as the game-service SDK takes it: compact JSON, the keys in this order.
std::string AttributionInfoJson(const std::string& adid, const sdk::AdjustAttribution& attribution) {
    // The format puts quotes around the key but none around the value, since Quote supplies those.
    // Keys go in unescaped and so have to be plain names.
    const auto member = [](const char* key, const std::string& value) {
        return fmt::format(R"("{}":{})", key, JsonValue::Quote(value));
    };
    // The doubled brace prints a single opening one. The object is left open here so that the cost
    // can still be appended, and the return closes it.
    std::string json =
        fmt::format("{{{},{},{},{},{},{},{}", member("adid", adid), member("network", attribution.network),
                    member("campaign", attribution.campaign), member("adgroup", attribution.adgroup),
                    member("creative", attribution.creative), member("trackerToken", attribution.trackerToken),
                    member("currency", attribution.costCurrency));
    // A cost that Adjust did not give leaves the key out, which keeps it apart from a cost of
    // zero. A cost of 1.5 appends `,"cost":1.5` after the currency.
    if (attribution.costAmount) json += fmt::format(R"(,"cost":{})", *attribution.costAmount);
    return json + "}";
}

}  // namespace

// The lock ends with the inner block, before Adjust is asked: the mutex is not recursive, and
// HandleAdjustAdId takes it again when the answer comes. The read that triggers a request still
// returns empty; a later read gets the id.
std::string AnalyticsService::AdjustAdId() {
    {
        const std::scoped_lock lock(_adjustAdIdMutex);
        if (!_adjustAdId.empty()) return _adjustAdId;
    }
    RequestAdjustAdId();
    return {};
}

// Sets the global parameters before Start, so that they are in place once Adjust begins to report.
// Without a token the method ends early: Adjust is not started and the stored id is not loaded.
void AnalyticsService::StartAdjust() {
    sdk::IAdjust& adjust = sdk::Get<sdk::IAdjust>();
    const GameContext& game = _analyticsContext->GameContext;
    adjust.AddGlobalCallbackParameter("config_version_initial", game.InitialConfigVersion);
    adjust.AddGlobalCallbackParameter("config_version_current", game.CurrentConfigVersion);
    // The session context learns the launch's number only from the game start event, later; the data service has
    // counted it already.
    adjust.AddGlobalCallbackParameter("session_id", std::to_string(Preferences::GetInt(DataKeys::SessionNumber)));
    adjust.AddGlobalCallbackParameter("velora_build_id", game.BuildId);
    adjust.AddGlobalCallbackParameter("velora_user_id", Preferences::GetString(SystemLoadTracking::UserIdKey));

    const std::string& appToken = Velora::CurrentAppMarketConfig().adjustAppToken;
    if (appToken.empty()) {
        Velora::Logger().LogError(kOrigin, "Adjust token is not defined");
        return;
    }
    adjust.Start({
        .appToken = appToken,
        .environment = sdk::AdjustEnvironment::Production,
        .onAttributionChanged =
            [this](const sdk::AdjustAttribution& attribution) { HandleAttributionChange(attribution); },
        .onSessionSuccess = [this](const sdk::AdjustSessionSuccess& success) { HandleSessionSuccess(success); },
    });
    // An id kept from an earlier launch is usable at once and spares the request. It is not final,
    // as a session report can still replace it.
    if (Preferences::Has(AdjustAdIdKey)) {
        // Start has already handed out the callbacks, which reach the id from Adjust's threads, so
        // this write needs the lock too.
        const std::scoped_lock lock(_adjustAdIdMutex);
        _adjustAdId = Preferences::GetString(AdjustAdIdKey);
    } else {
        RequestAdjustAdId();
    }
    Velora::Logger().Log(kOrigin, fmt::format("Adjust initialized @ {}s",
                                              NumberText::Fixed(TimeUtils::GetSecondsSinceProcessStarted(), 2)));
}

// The counter returns its old value: with a limit of 3 the calls see 0, 1 and 2 and go through,
// and the fourth sees 3 and returns. Being atomic, it keeps the limit when several threads read
// the id at once.
void AnalyticsService::RequestAdjustAdId() {
    // An answer that is of no use is logged as an error, and so becomes an event that asks again: this ends it.
    if (_adIdRequests.fetch_add(1) >= kMaxAdIdRequests) return;
    sdk::Get<sdk::IAdjust>().GetAdId([this](const std::string& adId) { HandleAdjustAdId(adId); });
}

// Once an id is held, a late answer is dropped before it can log an error. The lock covers only
// this first look, because AcceptAdId locks the same mutex and checks again, so an id that arrives
// in between is kept.
void AnalyticsService::HandleAdjustAdId(const std::string& adId) {
    {
        const std::scoped_lock lock(_adjustAdIdMutex);
        if (!_adjustAdId.empty()) return;
    }
    if (adId.empty()) {
        Velora::Logger().LogError(kOrigin, "Adjust ad id is empty");
    } else if (adId == kGdprConsent) {
        Velora::Logger().LogError(kOrigin, "Adjust ad id is GDPR_Consent");
    } else {
        AcceptAdId(adId, false);
    }
}

// Passes `replaces` as true, so an id from a session report wins over the one held. Unlike
// HandleAdjustAdId it drops an unusable id without a log line.
void AnalyticsService::HandleSessionSuccess(const sdk::AdjustSessionSuccess& adjustSessionSuccess) {
    const std::string& adId = adjustSessionSuccess.adId;
    if (adId.empty() || adId == kGdprConsent) return;
    AcceptAdId(adId, true);
}

// With "A" held, "B" is refused without `replaces` and taken with it, while "A" again returns
// early and spares a write to the preferences.
void AnalyticsService::AcceptAdId(const std::string& adId, bool replaces) {
    {
        const std::scoped_lock lock(_adjustAdIdMutex);
        if (_adjustAdId == adId || (!replaces && !_adjustAdId.empty())) return;
        _adjustAdId = adId;
    }
    // The preferences belong to the main thread.
    _threading.ExecuteOnMainThread([this] {
        // Reads the id when the task runs instead of capturing the one passed in. If two ids
        // arrive in quick succession, a delayed task cannot put the older one back over the newer.
        Preferences::SetString(AdjustAdIdKey, CurrentAdId());
        Preferences::Save();
    });
}

// Returns a copy made under the lock, so the caller can go on using it while another thread
// replaces the id.
std::string AnalyticsService::CurrentAdId() const {
    const std::scoped_lock lock(_adjustAdIdMutex);
    return _adjustAdId;
}

// The task takes its own copy of the attribution, as it may run after the caller's reference is
// gone. The campaign type is updated first; the two reports follow, each in its own try, so a
// failure at Lumarel does not keep the event from Firebase.
void AnalyticsService::HandleAttributionChange(const sdk::AdjustAttribution& attribution) {
    _threading.ExecuteOnMainThread([this, attribution] {
        if (_uaService) _uaService->UpdateCampaignType(attribution);
        if (Velora::IsDebugDevice()) {
            const std::string cost =
                attribution.costAmount ? fmt::format("cost:{} ", *attribution.costAmount) : "cost: ";
            Velora::Logger().Log(
                kOrigin, fmt::format("Adjust attribution change network:{} campaign:{} creative:{} adgroup:{} "
                                     "tracker_token:{} {}currency:{}",
                                     attribution.network, attribution.campaign, attribution.creative,
                                     attribution.adgroup, attribution.trackerToken, cost, attribution.costCurrency));
        }
        // Read once, so that both reports carry the same id. It is empty if no id has been
        // accepted yet.
        const std::string adId = CurrentAdId();
        try {
            Lumarel::SendAttribution(attribution.network, attribution.campaign, attribution.creative,
                                     attribution.trackerToken, adId, attribution.adgroup);
            // Shares the try with the call above: if SendAttribution throws, this event is not
            // sent either.
            Lumarel::SendEvent("conversion_data", AttributionInfoJson(adId, attribution));
        } catch (const std::exception& error) {
            Velora::Logger().LogError(
                kOrigin, fmt::format("Failure while sending attribution change to Lumarel [{}]", error.what()),
                std::current_exception());
        }
        // Firebase gets 0.0 for a missing cost, whereas the JSON for Lumarel leaves the key out.
        try {
            FirebaseEventBuilder::Handle("attribution_change")
                .WithGameContext(_analyticsContext->GameContext)
                .AddParameter("att_network", attribution.network)
                .AddParameter("att_campaign", attribution.campaign)
                .AddParameter("att_creative", attribution.creative)
                .AddParameter("att_adid", adId)
                .AddParameter("att_adgroup", attribution.adgroup)
                .AddParameter("att_tracker_token", attribution.trackerToken)
                .AddParameter("cost", attribution.costAmount.value_or(0.0))
                .AddParameter("currency", attribution.costCurrency)
                .LogEvent();
        } catch (const std::exception& error) {
            Velora::Logger().LogError(
                kOrigin, fmt::format("Failure while sending attribution change to Firebase [{}]", error.what()),
                std::current_exception());
        }
    });
}

}  // namespace gobble::velora
