#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace gobble::velora {

class FirebaseEventBuilder;

/// Base of every event record.
class IAnalyticsEvent {
public:
    /// Adds to the Firebase event that a record becomes, or replaces it.
    class IExtender {
    public:
        virtual ~IExtender() = default;

        virtual FirebaseEventBuilder Extend(FirebaseEventBuilder firebaseEventBuilder) = 0;
    };

    virtual ~IAnalyticsEvent() = default;
};

/// A record that tells how long after the app's start it was made.
class ILoadTimeInfoEvent {
public:
    virtual ~ILoadTimeInfoEvent() = default;

    virtual FirebaseEventBuilder& AddLoadTimeInfo(FirebaseEventBuilder& builder) const = 0;
};

/// Turns the records of one type into analytics output.
class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;

    virtual std::type_index EventType() const = 0;
};

/// A record on its way to its handler, with the type that it was tracked as.
struct TrackedEvent {
    std::type_index type;
    std::shared_ptr<const IAnalyticsEvent> event;
    std::shared_ptr<IAnalyticsEvent::IExtender> extender;
};

/// Where every analytics event of the kit and the game goes.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual std::string AdjustAdId() = 0;
    virtual void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) = 0;

    /// Returns at once. Any thread.
    template <std::derived_from<IAnalyticsEvent> T>
    void TrackEvent(T e, std::shared_ptr<IAnalyticsEvent::IExtender> eventExtender = nullptr) {
        Track({typeid(T), std::make_shared<const T>(std::move(e)), std::move(eventExtender)});
    }

    /// `TrackEvent` with the type erased, for services that pass events on.
    virtual void Track(TrackedEvent tracked) = 0;
};

}  // namespace gobble::velora
