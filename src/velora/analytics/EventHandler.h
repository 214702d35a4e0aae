#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "velora/analytics/IAnalyticsService.h"

namespace gobble::velora {

struct AnalyticsContext;

using EventExtender = std::shared_ptr<IAnalyticsEvent::IExtender>;

// The four outputs as the analytics service sees them, whatever the record type.
namespace sinks {

class IDebug {
public:
    virtual ~IDebug() = default;
    virtual void TrackDebug(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) = 0;
};

class IFirebase {
public:
    virtual ~IFirebase() = default;
    virtual void TrackFirebase(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext,
                               const EventExtender& extender) = 0;
};

class ILumarel {
public:
    virtual ~ILumarel() = default;
    virtual void TrackLumarel(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) = 0;
};

/// Runs on the thread of Adjust's answer: it may read its record and the remote configuration, not the contexts.
class IAdjust {
public:
    virtual ~IAdjust() = default;
    virtual void TrackAdjust(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) = 0;
};

}  // namespace sinks

/// The debug line of a record; written only on a debug device.
template <class T>
class IDebugEventHandler : public sinks::IDebug {
public:
    virtual void TrackDebugEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;

private:
    void TrackDebug(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) final {
        TrackDebugEvent(dynamic_cast<const T&>(e), analyticsContext);
    }
};

template <class T>
class IFirebaseEventHandler : public sinks::IFirebase {
public:
    virtual void TrackFirebaseEvent(const T& e, const AnalyticsContext& analyticsContext,
                                    const EventExtender& extender) = 0;

private:
    void TrackFirebase(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext,
                       const EventExtender& extender) final {
        TrackFirebaseEvent(dynamic_cast<const T&>(e), analyticsContext, extender);
    }
};

template <class T>
class ILumarelEventHandler : public sinks::ILumarel {
public:
    virtual void TrackLumarelEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;

private:
    void TrackLumarel(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) final {
        TrackLumarelEvent(dynamic_cast<const T&>(e), analyticsContext);
    }
};

template <class T>
class IAdjustEventHandler : public sinks::IAdjust {
public:
    virtual void TrackAdjustEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;

private:
    void TrackAdjust(const IAnalyticsEvent& e, const AnalyticsContext& analyticsContext) final {
        TrackAdjustEvent(dynamic_cast<const T&>(e), analyticsContext);
    }
};

/// A type's name with its namespaces, as the logs and crash reports give it.
std::string FullTypeName(std::type_index type);

/// A handler of the records of type T with the given outputs:
/// `class LevelRestartEventHandler final : public EventHandler<LevelRestartEvent, IDebugEventHandler, ...>`.
template <class T, template <class> class... Sinks>
class EventHandler : public IAnalyticsEventHandler, public Sinks<T>... {
public:
    std::type_index EventType() const final { return typeid(T); }
};

}  // namespace gobble::velora
