/*
 * Turns ad events into log lines, Firebase events, Lumarel events and, for revenue, a report to
 * Adjust. The handlers have separate methods for these destinations, and what an event does not
 * carry is read from the AnalyticsContext: request number, request start time, review creative id,
 * loaded ad and level context. Firebase events start in Begin, which adds the game and session
 * context, and are then filled by chained calls that end in LogEvent. The context is read while
 * tracking, so an event carries the values current at that moment.
 */
#include "velora/analytics/AdEventHandlers.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "sdk/Adjust.h"
#include "sdk/ApplovinMax.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/IDataService.h"
#include "velora/core/Velora.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

// The events are named after the ad type: "ad_inter_load".
constexpr const char* LoadPattern = "ad_{0}_load";
constexpr const char* FirstLoadPattern = "ad_{0}_first_load";
constexpr const char* AdLoadFailedEventNamePattern = "ad_{0}_load_error";
constexpr const char* BlockPattern = "ad_{0}_block";
constexpr const char* RequestPattern = "ad_{0}_request";
constexpr const char* PotentialPattern = "ad_{0}_potential";
constexpr const char* StartPattern = "ad_{0}_start";
constexpr const char* NoFillPattern = "ad_{0}_nofill";
constexpr const char* ImpressionPattern = "ad_{0}_impression";

constexpr const char* kAdjustRevenueSource = "applovin_max_sdk";

// The pattern is a run-time argument, so fmt cannot check it while compiling. A malformed pattern
// would throw here instead of breaking the build.
std::string NameOf(const char* pattern, AdType adType) {
    return fmt::format(fmt::runtime(pattern), AdTypeExtensions::AsStatValue(adType));
}

// Names AppHarbr's own formats, which are finer than the mapping in ToAdType. The result becomes
// part of the event name, as in "ad_splash_screen_block".
std::string FormatValue(sdk::AppHarbrAdFormat adFormat) {
    switch (adFormat) {
        case sdk::AppHarbrAdFormat::Banner: return "banner";
        case sdk::AppHarbrAdFormat::Interstitial: return "interstitial";
        case sdk::AppHarbrAdFormat::Native: return "native";
        case sdk::AppHarbrAdFormat::Rewarded: return "rewarded";
        case sdk::AppHarbrAdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case sdk::AppHarbrAdFormat::SplashScreen: return "splash_screen";
    }
    // Reached only by a value outside the listed formats; the block event would then be named
    // "ad__block".
    return "";
}

double SecondsSince(double start) {
    return Time::RealtimeSinceStartup() - start;
}

// Common start of the Firebase events here. The builder is returned by value, so callers can chain
// on the temporary, which lives until the end of the full statement.
FirebaseEventBuilder Begin(const std::string& name, const AnalyticsContext& context, const EventExtender& extender) {
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle(name, extender);
    builder.WithGameContext(context.GameContext).WithSessionContext(context.SessionContext);
    return builder;
}

/// "ad_{0}_load" and "ad_{0}_first_load" differ only in their name.
void TrackLoad(const char* pattern, AdType adType, const sdk::MaxAdInfo& adInfo, const AnalyticsContext& context,
               const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    Begin(NameOf(pattern, adType), context, extender)
        .AdInfo(adInfo, ads.GetAdReviewCreativeId(adType))
        .AdExperiment(adInfo)
        .AdRequestId(ads.GetRequestCount(adType))
        .AdLoadTime(SecondsSince(ads.GetRequestStartTime(adType)))
        .LogEvent();
}

}  // namespace

void AdRequestEventHandler::TrackDebugEvent(const AdRequestEvent& e, const AnalyticsContext& context) {
    Log::Info("AdRequestEvent EventName:{} AdRequestId:{}", NameOf(RequestPattern, e.AdvertisementType),
              context.AdsContext.GetRequestCount(e.AdvertisementType));
}

// Sends just the contexts and the request number, because no ad is known yet at this point.
void AdRequestEventHandler::TrackFirebaseEvent(const AdRequestEvent& e, const AnalyticsContext& context,
                                               const EventExtender& extender) {
    Begin(NameOf(RequestPattern, e.AdvertisementType), context, extender)
        .AdRequestId(context.AdsContext.GetRequestCount(e.AdvertisementType))
        .LogEvent();
}

void AdLoadedEventHandler::TrackDebugEvent(const AdLoadedEvent& e, const AnalyticsContext&) {
    Log::Info("AdLoadedEvent AdType:{} {}", EnumName(e.AdvertisementType), e.MaxSdkAdInfo.ToString());
}

void AdLoadedEventHandler::TrackFirebaseEvent(const AdLoadedEvent& e, const AnalyticsContext& context,
                                              const EventExtender& extender) {
    TrackLoad(LoadPattern, e.AdvertisementType, e.MaxSdkAdInfo, context, extender);
}

// Loads are not reported to Lumarel; the empty body makes that explicit.
void AdLoadedEventHandler::TrackLumarelEvent(const AdLoadedEvent&, const AnalyticsContext&) {}

void AdFirstLoadEventHandler::TrackDebugEvent(const AdFirstLoadEvent& e, const AnalyticsContext&) {
    Log::Info("AdFirstLoadEvent AdType:{} {}", EnumName(e.AdvertisementType), e.MaxSdkAdInfo.ToString());
}

// On the first load of a type the ordinary load event follows this one, so the same load is
// counted under both names.
void AdFirstLoadEventHandler::TrackFirebaseEvent(const AdFirstLoadEvent& e, const AnalyticsContext& context,
                                                 const EventExtender& extender) {
    TrackLoad(FirstLoadPattern, e.AdvertisementType, e.MaxSdkAdInfo, context, extender);
}

void AdLoadFailedEventHandler::TrackDebugEvent(const AdLoadFailedEvent& e, const AnalyticsContext&) {
    Log::Info("AdLoadFailedEvent AdType:{} ${}", EnumName(e.AdvertisementType), e.MaxSdkErrorInfo.ToString());
}

// There is no ad to describe after a failure, so the error fields take the place of the ad info.
// The load time is the time from the request to the failure.
void AdLoadFailedEventHandler::TrackFirebaseEvent(const AdLoadFailedEvent& e, const AnalyticsContext& context,
                                                  const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    const AdType adType = e.AdvertisementType;
    Begin(NameOf(AdLoadFailedEventNamePattern, adType), context, extender)
        .AdRequestId(ads.GetRequestCount(adType))
        .AdLoadTime(SecondsSince(ads.GetRequestStartTime(adType)))
        .AddParameter("country_code", sdk::Get<sdk::IApplovinMax>().Configuration().countryCode)
        .AddParameter("network_error_code", e.MaxSdkErrorInfo.mediatedNetworkErrorCode)
        .AddParameter("error_code", EnumName(e.MaxSdkErrorInfo.code))
        .AddParameter("load_failure_info", e.MaxSdkErrorInfo.adLoadFailureInfo)
        .LogEvent();
}

// Native, rewarded interstitial and splash screen formats have no case of their own and fall to
// MRec. This affects which ad data are looked up, not the name of the block event.
AdType AdLoadBlockEventHandler::ToAdType(sdk::AppHarbrAdFormat adFormat) {
    switch (adFormat) {
        case sdk::AppHarbrAdFormat::Banner: return AdType::Banner;
        case sdk::AppHarbrAdFormat::Interstitial: return AdType::Interstitial;
        case sdk::AppHarbrAdFormat::Rewarded: return AdType::Rewarded;
        default: return AdType::MRec;
    }
}

void AdLoadBlockEventHandler::TrackDebugEvent(const AdLoadBlockEvent& e, const AnalyticsContext&) {
    Log::Info("AdLoadBlockEvent {}/{}/{}/{}", EnumName(e.AdType), e.AdNetwork, e.AdCreativeId, e.AdUnitId);
}

// Uses two views of the type: the event name keeps AppHarbr's format, while the request number,
// load time and loaded ad are looked up by the mapped type. A blocked native ad is sent as
// "ad_native_block" with the request number of MRec.
void AdLoadBlockEventHandler::TrackFirebaseEvent(const AdLoadBlockEvent& e, const AnalyticsContext& context,
                                                 const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    const AdType mapped = ToAdType(e.AdType);
    // May hold nothing when no ad of the mapped type is recorded as loaded, so the optional itself
    // is handed to the builder.
    const std::optional<sdk::MaxAdInfo> loaded = ads.GetLoadedAd(mapped);
    Begin(fmt::format(fmt::runtime(BlockPattern), FormatValue(e.AdType)), context, extender)
        .AdInfo(loaded, ads.GetAdReviewCreativeId(mapped))
        .AdExperiment(loaded)
        .AdRequestId(ads.GetRequestCount(mapped))
        .AdLoadTime(SecondsSince(ads.GetRequestStartTime(mapped)))
        .AddParameter("block_reasons", e.BlockReasons)
        .LogEvent();
}

void AdPotentialHandler::TrackDebugEvent(const AdPotentialEvent& e, const AnalyticsContext&) {
    Log::Info("AdPotentialEvent AdType:{}", EnumName(e.AdvertisementType));
}

// The level context comes from the event here, not from the ads context as in the start and
// no-fill events. An event without one is sent with the empty level context.
void AdPotentialHandler::TrackFirebaseEvent(const AdPotentialEvent& e, const AnalyticsContext& context,
                                            const EventExtender& extender) {
    Begin(NameOf(PotentialPattern, e.AdvertisementType), context, extender)
        .WithLevelContext(e.LevelContext.value_or(LevelContext::Empty()))
        .AdRequestId(context.AdsContext.GetRequestCount(e.AdvertisementType))
        .Placement(e.PlacementId)
        .LogEvent();
}

void AdStartEventHandler::TrackDebugEvent(const AdStartEvent& e, const AnalyticsContext&) {
    Log::Info("AdStartEvent AdType:{} AdPlacement:{}", EnumName(e.AdvertisementType), e.PlacementId);
}

void AdStartEventHandler::TrackFirebaseEvent(const AdStartEvent& e, const AnalyticsContext& context,
                                             const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    const AdType adType = e.AdvertisementType;
    // Looks the ad up by type and ad unit together, whereas the block event asks by type alone.
    // The optional is passed on as it is, since there may be no match.
    const std::optional<sdk::MaxAdInfo> loaded = ads.GetLoadedAd(adType, e.AdUnitId);
    Begin(NameOf(StartPattern, adType), context, extender)
        .WithLevelContext(ads.GetLevelContext(adType))
        .AdInfo(loaded, ads.GetAdReviewCreativeId(adType))
        .AdExperiment(loaded)
        .AdRequestId(ads.GetRequestCount(adType))
        .Placement(e.PlacementId)
        .LogEvent();
}

void AdNoFillEventHandler::TrackDebugEvent(const AdNoFillEvent& e, const AnalyticsContext&) {
    Log::Info("AdNoFillEvent AdType:{} AdPlacement{}", EnumName(e.AdvertisementType), e.PlacementId);
}

// Carries placement, level and request number but no ad info, as there was no ad to show.
void AdNoFillEventHandler::TrackFirebaseEvent(const AdNoFillEvent& e, const AnalyticsContext& context,
                                              const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    Begin(NameOf(NoFillPattern, e.AdvertisementType), context, extender)
        .WithLevelContext(ads.GetLevelContext(e.AdvertisementType))
        .AdRequestId(ads.GetRequestCount(e.AdvertisementType))
        .Placement(e.PlacementId)
        .LogEvent();
}

// Only interstitials are reported: a missing rewarded ad or banner reaches Firebase but not
// Lumarel.
void AdNoFillEventHandler::TrackLumarelEvent(const AdNoFillEvent& e, const AnalyticsContext&) {
    if (e.AdvertisementType == AdType::Interstitial) Lumarel::SendEvent("int_nofill", e.PlacementId);
}

// Until Velora is initialised its flags cannot be asked, so revenue is sent by default. The order
// matters: the short circuit keeps Velora::Data() from being called too early.
bool AdRevenuePaidEventHandler::SendAdRevenue() {
    return !Velora::Initialized() || Velora::Data().AppFlags().sendAdRevenue;
}

void AdRevenuePaidEventHandler::TrackDebugEvent(const AdRevenuePaidEvent& e, const AnalyticsContext&) {
    Log::Info("AdRevenuePaidEvent AdType:{} {}", EnumName(e.AdvertisementType), e.MaxSdkAdInfo.ToString());
}

// One paid impression becomes two Firebase events, or three when SendAdRevenue allows it. The
// review id and level context are read once up front so that they agree across all of them.
void AdRevenuePaidEventHandler::TrackFirebaseEvent(const AdRevenuePaidEvent& e, const AnalyticsContext& context,
                                                   const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    const AdType adType = e.AdvertisementType;
    const sdk::MaxAdInfo& adInfo = e.MaxSdkAdInfo;
    const std::string reviewId = ads.GetAdReviewCreativeId(adType);
    const LevelContext level = ads.GetLevelContext(adType);

    // The name is the same for all ad types; the type is told by the AdFormat parameter instead.
    Begin("ad_impression", context, extender)
        .WithLevelContext(level)
        .AdInfo(adInfo, reviewId)
        .ADPlatform()
        .AddParameter("ad_source", adInfo.networkName)
        .AddParameter("ad_unit_name", e.AdUnitId)
        .AdFormat(adType)
        .LogEvent();

    // The counterpart named after the type. It adds the experiment, request number, show time and
    // placement, which the general event leaves out.
    Begin(NameOf(ImpressionPattern, adType), context, extender)
        .WithLevelContext(level)
        .AdInfo(adInfo, reviewId)
        .AdExperiment(adInfo)
        .AdRequestId(ads.GetLastWatchedAdRequestId(adType))
        .AdShowTime(SecondsSince(ads.GetAdWatchStartTime(adType)))
        .Placement(adInfo.placement)
        .LogEvent();

    // Must stay below the two impression events: the flag holds back "ad_revenue" only.
    if (!SendAdRevenue()) return;
    // The same facts as "ad_impression", in another order that the revenue dashboards expect.
    Begin("ad_revenue", context, extender)
        .WithLevelContext(level)
        .AdInfo(adInfo, reviewId)
        .ADPlatform()
        .AdFormat(adType)
        .AddParameter("ad_source", adInfo.networkName)
        .AddParameter("ad_unit_name", e.AdUnitId)
        .LogEvent();
}

// Governed by its own switch in the remote configuration, independent of SendAdRevenue, so either
// report can be on without the other.
void AdRevenuePaidEventHandler::TrackAdjustEvent(const AdRevenuePaidEvent& e, const AnalyticsContext&) {
    // Read on Adjust's thread: the configuration is applied before the kit is ready, and so before any event.
    if (!Lumarel::remoteConfig.adConfig.adjustAdRevenueEnabled) return;
    const sdk::MaxAdInfo& adInfo = e.MaxSdkAdInfo;
    // The amount is passed on unconverted and labelled as US dollars. Zero and negative amounts
    // from the mediation's callback do not get this far, as the listener drops them before
    // creating the event.
    sdk::Get<sdk::IAdjust>().TrackAdRevenue({
        .source = kAdjustRevenueSource,
        .revenue = adInfo.revenue,
        .currency = "USD",
        .network = adInfo.networkName,
        .unit = adInfo.adUnitIdentifier,
        .placement = adInfo.placement,
    });
}

void AdShownEventHandler::TrackDebugEvent(const AdShownEvent& e, const AnalyticsContext&) {
    Log::Info("AdShownEvent AdType:{} AdPlacement:{}", EnumName(e.AdvertisementType), e.PlacementId);
}

// Covers the two full-screen types; a shown banner or MRec matches neither test and sends nothing.
void AdShownEventHandler::TrackLumarelEvent(const AdShownEvent& e, const AnalyticsContext&) {
    if (e.AdvertisementType == AdType::Rewarded) Lumarel::SendEvent("rew_shown", e.PlacementId);
    if (e.AdvertisementType == AdType::Interstitial) Lumarel::SendEvent("int_shown", e.PlacementId);
}

// The ad's details travel with the event, so they do not depend on which ad is loaded by the time
// the reward is tracked. Level, review id and request number still come from the ads context.
void AdRewardReceivedEventHandler::TrackFirebaseEvent(const AdRewardCompleteEvent& e, const AnalyticsContext& context,
                                                      const EventExtender& extender) {
    const AdsContext& ads = context.AdsContext;
    const AdType adType = e.AdvertisementType;
    Begin("ad_reward_complete", context, extender)
        .WithLevelContext(ads.GetLevelContext(adType))
        .AdInfo(e.MaxSdkAdInfo, ads.GetAdReviewCreativeId(adType))
        .AdRequestId(ads.GetRequestCount(adType))
        .Placement(e.PlacementId)
        .LogEvent();
}

void AdRewardedReplaceEventHandler::TrackDebugEvent(const AdRewardedReplaceEvent& e, const AnalyticsContext&) {
    Log::Info("AdRewardedReplaceEvent reason = {}", e.Reason);
}

// Reports the network and price of the interstitial in every case, so that they can be compared
// with those of the rewarded ad when there was one.
void AdRewardedReplaceEventHandler::TrackFirebaseEvent(const AdRewardedReplaceEvent& e, const AnalyticsContext& context,
                                                       const EventExtender& extender) {
    // Kept in a named variable because the condition below splits the chain; the calls change this
    // same builder.
    FirebaseEventBuilder builder = Begin("ad_reward_replace", context, extender);
    builder.AddParameter("replace_reason", e.Reason)
        .AddParameter("inter_network", e.InterNetwork)
        .AddParameter("inter_cpm", e.InterRevenue);
    // Without a rewarded network both reward parameters are left out together, so a missing
    // rewarded ad is not mistaken for one with a price of zero.
    if (e.RewardedNetwork) {
        builder.AddParameter("reward_network", e.RewardedNetwork).AddParameter("reward_cpm", e.RewardedRevenue);
    }
    builder.LogEvent();
}

}  // namespace gobble::velora
