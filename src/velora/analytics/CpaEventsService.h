#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velora/analytics/AdType.h"
#include "velora/analytics/EventHandler.h"
#include "velora/analytics/KitEvents.h"
#include "velora/core/RemoteGameConfig.h"

namespace gobble::velora {

/// Sends Adjust the events of the goals that the remote configuration names: so many levels or ads, or each new one.
/// The counters live in the preferences across launches. Main thread only.
class CpaEventsService {
public:
    /// The entries' kinds.
    struct CpaEventDefinition {
        static constexpr const char* EventLevelCount = "level_count";
        static constexpr const char* EventAdIntCount = "ad_int_count";
        static constexpr const char* EventAdRwdCount = "ad_rwd_count";
        static constexpr const char* EventLevelCompleted = "level_completed";
        static constexpr const char* EventAdIntImpression = "ad_int_impression";
        static constexpr const char* EventAdRwdImpression = "ad_rwd_impression";
    };

    /// Watches one entry of the configuration.
    class CpaEventTracker {
    public:
        CpaEventTracker(IAnalyticsService& analyticsService, std::string eventKey, std::optional<int> targetLimit);
        virtual ~CpaEventTracker() = default;

        virtual void OnLevelCompleted(int /*maxLevel*/) {}
        virtual void OnAdIntImpression(int /*totalCount*/) {}
        virtual void OnAdRwdImpression(int /*totalCount*/) {}

        bool HasLimit() const { return _targetLimit.has_value(); }
        /// Whether a tracker with a limit has fired on this install.
        bool EventTracked() const;
        void SetEventTracked(bool tracked);

    protected:
        void TrackCpaEvent(const std::string& eventKey);
        /// Fires once an install, when the value reaches the limit.
        void TrackWithLimit(int currentValue, const char* currentValueDescription);
        void TrackWithoutLimit(const char* currentValueDescription);

    private:
        IAnalyticsService& _analyticsService;
        std::string _eventKey;
        std::optional<int> _targetLimit;
    };

    static constexpr const char* MaxCompletedLevelKey = "CpaEventsService.MaxCompletedLevel";
    static constexpr const char* AdImpressionsIntKey = "CpaEventsService.AdImpressionsInt";
    static constexpr const char* AdImpressionsRwdKey = "CpaEventsService.AdImpressionsRwd";
    static constexpr const char* EventTrackedKeyPrefix = "AdjustCpaTracker.Events.";

    /// An entry that cannot be followed is reported and left out. Trackers with a limit are given the stored counts.
    CpaEventsService(IAnalyticsService& analyticsService, const std::vector<CpaEvent>& cpaEvents);

    /// Counts only a new best level.
    void TrackLevelComplete(int level);
    /// Counts interstitials and rewarded ads.
    void TrackAdImpression(AdType adType);

private:
    std::vector<std::unique_ptr<CpaEventTracker>> _eventTrackers;
};

/// Sends the CPA event to Adjust.
class CpaAnalyticsEvent::EventHandler final : public velora::EventHandler<CpaAnalyticsEvent, IAdjustEventHandler> {
public:
    void TrackAdjustEvent(const CpaAnalyticsEvent& e, const AnalyticsContext& analyticsContext) override;
};

}  // namespace gobble::velora
