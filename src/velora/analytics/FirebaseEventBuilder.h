#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Firebase.h"
#include "sdk/MaxRecords.h"
#include "velora/analytics/AdType.h"
#include "velora/analytics/IAnalyticsService.h"

namespace gobble::velora {

struct GameContext;
struct LevelContext;
struct LevelProgress;
struct SessionContext;

/// Builds one Firebase Analytics event, and is the one gate to Firebase Analytics: until Firebase is ready the events
/// wait in a queue, which goes out in order ahead of the first event after that.
class FirebaseEventBuilder {
public:
    using Parameter = sdk::FirebaseParameter;

    /// An event that waits for Firebase.
    struct FirebaseEvent {
        FirebaseEvent(std::string name, std::vector<Parameter> parameters)
            : Name(std::move(name)), Parameters(std::move(parameters)) {}

        const std::string Name;
        const std::vector<Parameter> Parameters;
    };

    static constexpr std::size_t kMaxTextLength = 100;  // characters, not bytes

    /// Set once, from the worker thread that finishes Firebase's start-up.
    static inline std::atomic<bool> FirebaseReady = false;

    explicit FirebaseEventBuilder(std::string eventName) : _eventName(std::move(eventName)) {}

    /// A builder for the event, or what the extender makes of it.
    static FirebaseEventBuilder Handle(std::string eventName,
                                       const std::shared_ptr<IAnalyticsEvent::IExtender>& extender = nullptr);

    // Parameters keep the order in which they are added; a name added twice is sent twice.
    /// No value is sent as a parameter without one. Long texts are cut.
    FirebaseEventBuilder& AddParameter(std::string name, const std::optional<std::string>& value);
    FirebaseEventBuilder& AddParameter(std::string name, const char* value);
    FirebaseEventBuilder& AddParameter(std::string name, std::int64_t value);
    FirebaseEventBuilder& AddParameter(std::string name, int value);
    FirebaseEventBuilder& AddParameter(std::string name, double value);
    /// As the text "true" or "false".
    FirebaseEventBuilder& AddParameter(std::string name, bool value);

    FirebaseEventBuilder& WithGameContext(const GameContext& gameContext);
    FirebaseEventBuilder& WithSessionContext(const SessionContext& sessionContext);
    FirebaseEventBuilder& WithLevelContext(const LevelContext& levelContext);
    FirebaseEventBuilder& WithUnityVersion();
    FirebaseEventBuilder& WithLocaleInfo();
    FirebaseEventBuilder& LoadTimeInfo(const ILoadTimeInfoEvent& timeInfoEvent);
    FirebaseEventBuilder& ConsentInfo(const std::optional<std::string>& cmpStatus,
                                      const std::optional<std::string>& attStatus);
    FirebaseEventBuilder& OnLevel(std::optional<int> level);
    FirebaseEventBuilder& WithProgress(const std::optional<LevelProgress>& progress);
    FirebaseEventBuilder& WithFailReason(const std::optional<std::string>& failReason);
    FirebaseEventBuilder& ADPlatform();
    FirebaseEventBuilder& AdFormat(AdType adType);
    FirebaseEventBuilder& Placement(const std::string& placementId);
    FirebaseEventBuilder& AdRequestId(int requestId);
    FirebaseEventBuilder& AdLoadTime(double loadTime);
    FirebaseEventBuilder& AdShowTime(double adShowTime);
    /// Nothing without an ad.
    FirebaseEventBuilder& AdInfo(const std::optional<sdk::MaxAdInfo>& adInfo, const std::string& creativeReviewId);
    /// Nothing without an ad.
    FirebaseEventBuilder& AdExperiment(const std::optional<sdk::MaxAdInfo>& adInfo);

    /// Sends the event, or queues it while Firebase is not ready. What Firebase throws reaches the caller: a queued
    /// event that failed is dropped, and those behind it, this one included, wait for the next call.
    void LogEvent();

    const std::string& EventName() const { return _eventName; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }

    /// At most `kMaxTextLength` characters, never splitting one.
    static std::string Truncate(const std::string& value);

private:
    std::string _eventName;
    std::vector<Parameter> _parameters;
};

}  // namespace gobble::velora
