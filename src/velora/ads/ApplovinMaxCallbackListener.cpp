/*
 * Connects the mediation's ad callbacks to analytics for interstitial, rewarded, banner and MRec
 * ads. Init walks one table of format and type pairs once for each kind of callback, and Listen
 * subscribes a handler and stores the matching unsubscribe step in a process-wide list. A repeated
 * Init runs that list first, so a callback is not tracked twice. The record of types already
 * loaded is kept apart from the subscriptions and survives a new Init.
 */
#include "velora/ads/ApplovinMaxCallbackListener.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "sdk/ApplovinMax.h"
#include "velora/ads/IAdsService.h"
#include "velora/analytics/AdEvents.h"

namespace gobble::velora {
namespace {

using sdk::MaxAdEvents;
using sdk::MaxAdFormat;

/// Ends the subscriptions of the previous Init.
std::vector<std::function<void()>>& Unsubscribers() {
    // A function-local static is built on first use, so the list does not depend on the order in
    // which other globals are initialised.
    static std::vector<std::function<void()>> unsubscribers;
    return unsubscribers;
}

// Subscribes the handler and remembers how to undo it. The undo step holds the event by reference,
// so the event must outlive the list entry.
template <class... Args, class Handler>
void Listen(Event<Args...>& source, Handler handler) {
    const SubscriptionId id = source.Subscribe(std::move(handler));
    Unsubscribers().push_back([&source, id] { source.Unsubscribe(id); });
}

}  // namespace

void ApplovinMaxCallbackListener::Init(const VeloraBaseServices& services) {
    // The old subscriptions must end before the list is cleared, since the list holds their ids
    // and nothing else here could end them afterwards.
    for (const auto& unsubscribe : Unsubscribers()) unsubscribe();
    Unsubscribers().clear();

    const std::pair<MaxAdFormat, AdType> formats[] = {{MaxAdFormat::Interstitial, AdType::Interstitial},
                                                      {MaxAdFormat::Rewarded, AdType::Rewarded},
                                                      {MaxAdFormat::Banner, AdType::Banner},
                                                      {MaxAdFormat::MRec, AdType::MRec}};
    sdk::IApplovinMax& max = sdk::Get<sdk::IApplovinMax>();
    // The handlers capture these shared pointers by value, so the logger and analytics stay alive
    // as long as the subscriptions, even after the caller's services are gone.
    const std::shared_ptr<ILoggerService> logger = services.Logger;
    const std::shared_ptr<IAnalyticsService> analytics = services.Analytics;
    for (const auto& [format, type] : formats) {
        Listen(max.Events(format).OnRevenuePaid, [logger, analytics, type](const std::string& adUnit,
                                                                           const sdk::MaxAdInfo& info) {
            // Zero is refused as well as negative amounts: a revenue of 0 or -1 leaves a warning
            // and no event, while 0.002 is tracked.
            if (info.revenue <= 0) {
                logger->LogWarning(AdsServiceConfig::LoggerOrigin, fmt::format("Illegal revenue [{}]", info.revenue));
                return;
            }
            analytics->TrackEvent(AdRevenuePaidEvent(type, adUnit, info));
        });
    }
    for (const auto& [format, type] : formats) {
        Listen(max.Events(format).OnLoaded, [analytics, type](const std::string& adUnit, const sdk::MaxAdInfo& info) {
            // The first load of a type sends two events, the first-load event and then the
            // ordinary one. Later loads of that type send just the ordinary one, also after
            // another Init.
            if (std::ranges::find(_fistLoadedAds, type) == _fistLoadedAds.end()) {
                analytics->TrackEvent(AdFirstLoadEvent(type, adUnit, info));
                _fistLoadedAds.push_back(type);
            }
            analytics->TrackEvent(AdLoadedEvent(type, adUnit, info));
        });
    }
    for (const auto& [format, type] : formats) {
        Listen(max.Events(format).OnLoadFailed,
               [analytics, type](const std::string& adUnit, const sdk::MaxErrorInfo& error) {
                   analytics->TrackEvent(AdLoadFailedEvent(type, adUnit, error));
               });
    }
    for (const auto& [format, type] : formats) {
        Listen(max.Events(format).OnReviewCreativeIdGenerated,
               [analytics, type](const std::string& adUnit, const std::string& creativeId, const sdk::MaxAdInfo&) {
                   analytics->TrackEvent(AdReviewCreativeIdGeneratedEvent(adUnit, creativeId, type));
               });
    }
}

}  // namespace gobble::velora
