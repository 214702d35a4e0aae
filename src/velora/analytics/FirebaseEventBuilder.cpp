/*
 * Builds a Firebase event as a name with an ordered list of parameters, then sends it or holds it
 * back. Callers start with Handle, chain the methods that append parameters and end with LogEvent,
 * without which nothing is sent. All builders share one queue and its mutex: events logged before
 * FirebaseReady is set wait there, and setting the flag sends nothing until the next LogEvent
 * call. Values such as times are taken while the event is built, so waiting does not change them.
 */
#include "velora/analytics/FirebaseEventBuilder.h"

#include <deque>
#include <mutex>

#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "sdk/ApplovinMax.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/core/ApplicationUtils.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

// Lives in memory alone, with no size limit. The mutex guards the queue and is held during the
// sends as well.
struct WaitingEvents {
    std::mutex mutex;
    std::deque<FirebaseEventBuilder::FirebaseEvent> events;
};

WaitingEvents& Queue() {
    // Never destroyed: Firebase's start-up may still be finishing on its worker while the process exits.
    static WaitingEvents& queue = *new WaitingEvents();
    return queue;
}

// In UTF-8 the later bytes of a character have the form 10xxxxxx. For the character 0xC3 0xA9 the
// mask gives 0xC0, which counts as a start, then 0x80, which does not.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// The extender gets a builder that holds only the name, so what it adds comes before the handler's
// parameters. The caller must go on with the returned builder, which may be a different one.
FirebaseEventBuilder FirebaseEventBuilder::Handle(std::string eventName,
                                                  const std::shared_ptr<IAnalyticsEvent::IExtender>& extender) {
    FirebaseEventBuilder builder(std::move(eventName));
    return extender ? extender->Extend(std::move(builder)) : builder;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, const std::optional<std::string>& value) {
    if (value) {
        _parameters.push_back({std::move(name), Truncate(*value)});
    } else {
        // An absent value keeps its name in the event, unlike in OnLevel or WithProgress, which
        // leave the parameter out.
        _parameters.push_back({std::move(name), std::monostate()});
    }
    return *this;
}

// Keeps literals away from the bool overload, which overload resolution would otherwise prefer to
// std::optional. The pointer must not be null, since a std::string is built from it.
FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, const char* value) {
    return AddParameter(std::move(name), std::optional<std::string>(value));
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, std::int64_t value) {
    _parameters.push_back({std::move(name), value});
    return *this;
}

// Without this exact match an int would be ambiguous between the std::int64_t, double and bool
// overloads.
FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, int value) {
    return AddParameter(std::move(name), std::int64_t{value});
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, double value) {
    _parameters.push_back({std::move(name), value});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, bool value) {
    return AddParameter(std::move(name), value ? "true" : "false");
}

FirebaseEventBuilder& FirebaseEventBuilder::WithGameContext(const GameContext& gameContext) {
    return AddParameter("initial_config_version", gameContext.InitialConfigVersion)
        .AddParameter("current_config_version", gameContext.CurrentConfigVersion)
        .AddParameter("adjust_id", Velora::Analytics().AdjustAdId());
}

// unity_time is the clock when the event is built, not when the record was made. A handler that
// adds its own unity_time must not call this too, or the name goes out twice.
FirebaseEventBuilder& FirebaseEventBuilder::WithSessionContext(const SessionContext& sessionContext) {
    return AddParameter("session_id", sessionContext.SessionId)
        .AddParameter("session_event_id", sessionContext.SessionEventId)
        .AddParameter("unity_time", Time::RealtimeSinceStartup());
}

FirebaseEventBuilder& FirebaseEventBuilder::WithLevelContext(const LevelContext& levelContext) {
    return AddParameter("level_type", levelContext.LevelType)
        .AddParameter("level_number", levelContext.LevelNumber)
        .AddParameter("level_name", levelContext.LevelName);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithUnityVersion() {
    return AddParameter("unity_version", Device::Facts().engineVersion);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithLocaleInfo() {
    return AddParameter("unity_language", EnumName(Device::Language()))
        .AddParameter("os_language", ApplicationUtils::GetSystemLanguage());
}

FirebaseEventBuilder& FirebaseEventBuilder::LoadTimeInfo(const ILoadTimeInfoEvent& timeInfoEvent) {
    return timeInfoEvent.AddLoadTimeInfo(*this);
}

FirebaseEventBuilder& FirebaseEventBuilder::ConsentInfo(const std::optional<std::string>& cmpStatus,
                                                        const std::optional<std::string>& attStatus) {
    return AddParameter("cmp_status", cmpStatus).AddParameter("att_status", attStatus);
}

FirebaseEventBuilder& FirebaseEventBuilder::OnLevel(std::optional<int> level) {
    AddParameter("game_type", "main");
    if (level) AddParameter("level_num", *level);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithProgress(const std::optional<LevelProgress>& progress) {
    if (progress) AddParameter("move_count", progress->moveCount);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithFailReason(const std::optional<std::string>& failReason) {
    if (failReason) AddParameter("reason", *failReason);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::ADPlatform() {
    return AddParameter("ad_platform", "applovinmax");
}

FirebaseEventBuilder& FirebaseEventBuilder::AdFormat(AdType adType) {
    return AddParameter("ad_format", AdTypeExtensions::AsAdFormatValue(adType));
}

FirebaseEventBuilder& FirebaseEventBuilder::Placement(const std::string& placementId) {
    return AddParameter("placement_id", placementId);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdRequestId(int requestId) {
    return AddParameter("ad_request_id", requestId);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdLoadTime(double loadTime) {
    return AddParameter("ad_load_time", loadTime);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdShowTime(double adShowTime) {
    return AddParameter("ad_show_time", adShowTime);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdInfo(const std::optional<sdk::MaxAdInfo>& adInfo,
                                                   const std::string& creativeReviewId) {
    if (!adInfo) return *this;
    return AddParameter("country_code", sdk::Get<sdk::IApplovinMax>().Configuration().countryCode)
        .AddParameter("network_name", adInfo->networkName)
        .AddParameter("network_placement", adInfo->networkPlacement)
        .AddParameter("creative_id", adInfo->creativeIdentifier)
        .AddParameter("creative_review_id", creativeReviewId)
        .AddParameter("currency", "USD")
        .AddParameter("value", adInfo->revenue);
}

// An ad without waterfall information still yields both parameters, with no value.
FirebaseEventBuilder& FirebaseEventBuilder::AdExperiment(const std::optional<sdk::MaxAdInfo>& adInfo) {
    if (!adInfo) return *this;
    const std::optional<sdk::MaxWaterfallInfo>& waterfall = adInfo->waterfallInfo;
    return AddParameter("waterfall_name", waterfall ? std::optional(waterfall->name) : std::nullopt)
        .AddParameter("waterfall_test_name", waterfall ? std::optional(waterfall->testName) : std::nullopt);
}

void FirebaseEventBuilder::LogEvent() {
    WaitingEvents& queue = Queue();
    // Taken before the flag is read and kept to the end, so that another thread can neither send
    // between the waiting events nor overtake them.
    const std::scoped_lock lock(queue.mutex);
    if (!FirebaseReady) {
        queue.events.emplace_back(_eventName, _parameters);
        return;
    }
    sdk::IFirebase& firebase = sdk::Get<sdk::IFirebase>();
    if (!queue.events.empty()) {
        try {
            // Each leaves the queue before it goes, so that a failure sends none of them twice.
            while (!queue.events.empty()) {
                const FirebaseEvent waiting = std::move(queue.events.front());
                queue.events.pop_front();
                firebase.LogEvent(waiting.Name, waiting.Parameters);
            }
        } catch (...) {
            // This event waits behind the rest, in its order.
            queue.events.emplace_back(_eventName, _parameters);
            // With A, B and C waiting and D being logged, a failure on B leaves A sent, B gone and
            // C, D queued. The next call sends those two before its own event.
            throw;
        }
    }
    // The queue is empty here. If this send throws, the event is not queued again.
    firebase.LogEvent(_eventName, _parameters);
}

std::string FirebaseEventBuilder::Truncate(const std::string& value) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (IsContinuationByte(value[i])) continue;
        // True at the first byte of character 101, so the cut falls between characters: for 101
        // characters of two bytes each, i is 200 and the first 100 stay whole. A text of exactly
        // 100 characters is returned uncut.
        if (characters++ == kMaxTextLength) return value.substr(0, i);
    }
    return value;
}

}  // namespace gobble::velora
