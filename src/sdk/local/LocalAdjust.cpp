/*
 * Records each call and answers the queries from settings. Values are read when the call is made
 * and bound into the answer, which then goes to the worker, so callbacks must be ready to run off
 * the main thread. A missing text or flag falls back to a fixed default, while a missing
 * attribution stays absent.
 */
#include "sdk/local/LocalAdjust.h"

namespace gobble::sdk {

void LocalAdjust::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    Record("AddGlobalCallbackParameter", {{"key", key}, {"value", value}});
}

void LocalAdjust::Start(const AdjustConfig& config) {
    Record("Start", {{"environment", EnumName(config.environment)}});

    // The session answer is posted before the attribution, and the worker keeps that order.
    // Callbacks left unset are skipped, and bind_front copies the others, so the config need not
    // outlive this call.
    if (config.onSessionSuccess) {
        const AdjustSessionSuccess success{TextSetting("sessionAdId").value_or(AdId())};
        AnswerOnWorker("Start", std::bind_front(config.onSessionSuccess, success));
    }
    // Without an attribution setting nothing is reported here, whereas GetAttribution still
    // answers, with an empty optional.
    if (const auto attribution = Attribution(); attribution && config.onAttributionChanged) {
        AnswerOnWorker("Start", std::bind_front(config.onAttributionChanged, *attribution));
    }
}

void LocalAdjust::TrackEvent(const AdjustEvent& event) {
    Record("TrackEvent", {{"name", event.eventToken}, {"parameters", ToObject(event.callbackParameters)}});
}

void LocalAdjust::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    Record("TrackAdRevenue", {{"source", adRevenue.source},
                              {"revenue", adRevenue.revenue},
                              {"currency", adRevenue.currency},
                              {"network", adRevenue.network},
                              {"unit", adRevenue.unit},
                              {"placement", adRevenue.placement}});
}

void LocalAdjust::IsEnabled(std::function<void(bool)> onAnswer) {
    Record("IsEnabled");
    AnswerOnWorker("IsEnabled", std::bind_front(std::move(onAnswer), BoolSetting("enabled").value_or(true)));
}

void LocalAdjust::GetAdId(std::function<void(const std::string&)> onAnswer) {
    Record("GetAdId");
    AnswerOnWorker("GetAdId", std::bind_front(std::move(onAnswer), AdId()));
}

void LocalAdjust::GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> onAnswer) {
    Record("GetAttribution");
    AnswerOnWorker("GetAttribution", std::bind_front(std::move(onAnswer), Attribution()));
}

std::string LocalAdjust::AdId() const {
    return TextSetting("adId").value_or("local-adjust-id");
}

// The section as a whole decides whether there is an attribution: with only a network given, the
// other texts become empty strings and costAmount stays unset.
std::optional<AdjustAttribution> LocalAdjust::Attribution() const {
    if (!HasSetting("attribution")) return std::nullopt;
    const auto text = [this](const std::string& key) { return TextSetting("attribution." + key).value_or(""); };
    return AdjustAttribution{
        .network = text("network"),
        .campaign = text("campaign"),
        .creative = text("creative"),
        .adgroup = text("adgroup"),
        .trackerToken = text("trackerToken"),
        .costAmount = NumberSetting("attribution.costAmount"),
        .costCurrency = text("costCurrency"),
    };
}

}  // namespace gobble::sdk
