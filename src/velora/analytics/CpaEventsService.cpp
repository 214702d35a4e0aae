/*
 * Reports an Adjust event when completed levels or ad impressions meet an entry of the
 * configuration. The constructor builds one tracker per entry and replays the stored counts to
 * those with a limit; later calls update the preferences first and then notify the trackers, each
 * of which reacts to its own kind of count. A tracker reports by tracking a CpaAnalyticsEvent,
 * whose handler passes the key to Adjust. The highest level, the ad counts and a mark for each
 * reported limit live in the preferences, so progress carries over between launches.
 */
#include "velora/analytics/CpaEventsService.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "sdk/Adjust.h"

namespace gobble::velora {
namespace {

using Tracker = CpaEventsService::CpaEventTracker;
using Definition = CpaEventsService::CpaEventDefinition;
using Notification = void (Tracker::*)(int);

/// A tracker that follows one counter, with or without a limit.
template <Notification Reacts, bool IsLimited>
class CounterTracker final : public Tracker {
public:
    // Only the limited variants read entry.value. The others pass no limit, so a zero or negative
    // value in their entry does not trip the base constructor's check.
    CounterTracker(IAnalyticsService& analyticsService, const CpaEvent& entry, const char* description)
        : Tracker(analyticsService, entry.eventKey, IsLimited ? std::optional(entry.value) : std::nullopt),
          _description(description) {}

    void OnLevelCompleted(int value) override { React(&Tracker::OnLevelCompleted, value); }
    void OnAdIntImpression(int value) override { React(&Tracker::OnAdIntImpression, value); }
    void OnAdRwdImpression(int value) override { React(&Tracker::OnAdRwdImpression, value); }

private:
    // The overrides all end here with their own method's pointer, and only the one named in the
    // template goes on. A tracker for interstitials thus ignores levels and rewarded ads.
    void React(Notification notification, int value) {
        if (notification != Reacts) return;
        if constexpr (IsLimited) {
            TrackWithLimit(value, _description);
        } else {
            TrackWithoutLimit(_description);
        }
    }

    // Not owned, so the text has to outlive the tracker; Build passes string literals, which last
    // as long as the program.
    const char* _description;
};

using LevelCountCpaEventTracker = CounterTracker<&Tracker::OnLevelCompleted, true>;
using AdIntCountCpaEventTracker = CounterTracker<&Tracker::OnAdIntImpression, true>;
using AdRwdCountCpaEventTracker = CounterTracker<&Tracker::OnAdRwdImpression, true>;
using LevelCompletedCpaEventTracker = CounterTracker<&Tracker::OnLevelCompleted, false>;
using AdIntImpressionCpaEventTracker = CounterTracker<&Tracker::OnAdIntImpression, false>;
using AdRwdImpressionCpaEventTracker = CounterTracker<&Tracker::OnAdRwdImpression, false>;

/// Stands in for an entry that could not be set up.
class NoopCpaEventTracker final : public Tracker {
public:
    // The base rejects a blank key, so a fixed word is passed. The empty limit keeps this tracker
    // out of the replay of stored counts.
    explicit NoopCpaEventTracker(IAnalyticsService& analyticsService) : Tracker(analyticsService, "noop", {}) {}
};

// Throws for a type it does not know, and the tracker's constructor throws for a blank key or a
// limit below 1. The service's constructor catches both.
std::unique_ptr<Tracker> Build(IAnalyticsService& analytics, const CpaEvent& entry) {
    const std::string& type = entry.type;
    if (type == Definition::EventLevelCount) {
        return std::make_unique<LevelCountCpaEventTracker>(analytics, entry, "Level count");
    }
    if (type == Definition::EventAdIntCount) {
        return std::make_unique<AdIntCountCpaEventTracker>(analytics, entry, "Interstitial AD impression count");
    }
    if (type == Definition::EventAdRwdCount) {
        return std::make_unique<AdRwdCountCpaEventTracker>(analytics, entry, "Rewarded AD impression count");
    }
    if (type == Definition::EventLevelCompleted) {
        return std::make_unique<LevelCompletedCpaEventTracker>(analytics, entry, "Level completed");
    }
    if (type == Definition::EventAdIntImpression) {
        return std::make_unique<AdIntImpressionCpaEventTracker>(analytics, entry, "Interstitial AD impression");
    }
    if (type == Definition::EventAdRwdImpression) {
        return std::make_unique<AdRwdImpressionCpaEventTracker>(analytics, entry, "Rewarded AD impression");
    }
    throw ArgumentError("Unsupported CPA event type: " + type);
}

// Saves the new count before the trackers see it, so it is kept even if a report fails. Reading
// and writing are separate steps, so calls must not overlap.
int Increment(const char* key) {
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    Preferences::Save();
    return count;
}

}  // namespace

Tracker::CpaEventTracker(IAnalyticsService& analyticsService, std::string eventKey, std::optional<int> targetLimit)
    : _analyticsService(analyticsService), _eventKey(std::move(eventKey)), _targetLimit(targetLimit) {
    // Also true for an empty key, as all_of holds for an empty range. It checks the member because
    // the parameter has been moved from, and takes unsigned char because isspace is undefined for
    // negative values.
    if (std::ranges::all_of(_eventKey, [](unsigned char c) { return std::isspace(c) != 0; })) {
        throw ArgumentError("Event key is empty");
    }
    // A limit of 0 would be met by a stored count of 0, and so reported before anything had
    // happened.
    if (_targetLimit && *_targetLimit <= 0) {
        throw ArgumentError("targetLimit must be a positive number for event: " + _eventKey);
    }
}

// The mark belongs to the key, not to the tracker: of two limited entries with the same key, only
// the first to reach its limit reports.
bool Tracker::EventTracked() const {
    return Preferences::GetInt(EventTrackedKeyPrefix + _eventKey) == 1;
}

void Tracker::SetEventTracked(bool tracked) {
    Preferences::SetInt(EventTrackedKeyPrefix + _eventKey, tracked ? 1 : 0);
    Preferences::Save();
}

void Tracker::TrackCpaEvent(const std::string& eventKey) {
    _analyticsService.TrackEvent(CpaAnalyticsEvent(eventKey));
}

// With a limit of 10, a value of 9 does nothing, 10 reports and sets the mark, and 11 stops at the
// mark. The test is not for equality, so a jump from 9 to 12 still reports.
void Tracker::TrackWithLimit(int currentValue, const char* currentValueDescription) {
    if (EventTracked()) return;
    if (_targetLimit && currentValue < *_targetLimit) return;
    TrackCpaEvent(_eventKey);
    SetEventTracked(true);
    Log::Info("[CPA {}] {}:{}/{}", _eventKey, currentValueDescription, currentValue, _targetLimit.value_or(0));
}

// Neither reads nor sets the mark, so each notification that gets here is reported.
void Tracker::TrackWithoutLimit(const char* currentValueDescription) {
    TrackCpaEvent(_eventKey);
    Log::Info("[CPA {}] {}", _eventKey, currentValueDescription);
}

CpaEventsService::CpaEventsService(IAnalyticsService& analyticsService, const std::vector<CpaEvent>& cpaEvents) {
    for (const CpaEvent& entry : cpaEvents) {
        try {
            _eventTrackers.push_back(Build(analyticsService, entry));
        } catch (const std::exception&) {
            analyticsService.TrackEvent(VeloraExceptionEvent(std::current_exception(),
                                                             "Failure while setup CPA event tracker @ " + entry.type));
            _eventTrackers.push_back(std::make_unique<NoopCpaEventTracker>(analyticsService));
        }
    }
    // The stored counts reach only the trackers with a limit: one without would report a level or an ad again that
    // was reported at an earlier launch.
    const int maxLevel = Preferences::GetInt(MaxCompletedLevelKey);
    const int interstitials = Preferences::GetInt(AdImpressionsIntKey);
    const int rewarded = Preferences::GetInt(AdImpressionsRwdKey);
    // Catches up on limits already met: if an entry asks for 5 levels and 8 are stored, it reports
    // now. The mark keeps the next launch from doing so again.
    for (const auto& tracker : _eventTrackers) {
        if (!tracker->HasLimit()) continue;
        tracker->OnLevelCompleted(maxLevel);
        tracker->OnAdIntImpression(interstitials);
        tracker->OnAdRwdImpression(rewarded);
    }
}

// Only a new highest level counts. After level 7, finishing 5 or 7 again returns at once, while 8
// is stored and passed on, so trackers without a limit do not report replayed levels.
void CpaEventsService::TrackLevelComplete(int level) {
    if (level <= Preferences::GetInt(MaxCompletedLevelKey)) return;
    Preferences::SetInt(MaxCompletedLevelKey, level);
    Preferences::Save();
    for (const auto& tracker : _eventTrackers) tracker->OnLevelCompleted(level);
}

// The two ad types have separate counts; any other type changes nothing and notifies no tracker.
void CpaEventsService::TrackAdImpression(AdType adType) {
    if (adType == AdType::Rewarded) {
        const int count = Increment(AdImpressionsRwdKey);
        for (const auto& tracker : _eventTrackers) tracker->OnAdRwdImpression(count);
    } else if (adType == AdType::Interstitial) {
        const int count = Increment(AdImpressionsIntKey);
        for (const auto& tracker : _eventTrackers) tracker->OnAdIntImpression(count);
    }
}

// The configured event key serves directly as Adjust's event token.
void CpaAnalyticsEvent::EventHandler::TrackAdjustEvent(const CpaAnalyticsEvent& e, const AnalyticsContext&) {
    sdk::Get<sdk::IAdjust>().TrackEvent({.eventToken = e.EventKey(), .callbackParameters = {}});
}

// The handler is created on the first call and shared by all events of this type. Its pointer is
// allocated and not deleted, so no destructor runs at exit and the returned reference stays valid
// for events tracked during shutdown.
const std::shared_ptr<IAnalyticsEventHandler>& CpaAnalyticsEvent::Handler() {
    static const std::shared_ptr<IAnalyticsEventHandler>& handler =
        *new std::shared_ptr<IAnalyticsEventHandler>(std::make_shared<EventHandler>());
    return handler;
}

}  // namespace gobble::velora
