/*
 * Declares stateless handlers for the kit's records, each naming its outputs in the template list
 * of EventHandler. The analytics service sees them with the record type erased: EventType tells
 * which records fit, and the sinks cast a record to that type before they call the override. A
 * record of another type makes that dynamic_cast throw std::bad_cast. A new output needs both an
 * entry in the list and its override.
 */
#pragma once

#include "velora/analytics/EventHandler.h"
#include "velora/analytics/KitEvents.h"

namespace gobble::velora {

/// "unity_load".
class UnityLoadEventHandler final : public EventHandler<UnityLoadEvent, IFirebaseEventHandler> {
public:
    // The context goes unused; the times come from the record.
    void TrackFirebaseEvent(const UnityLoadEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "subsystem_load".
class SubsystemLoadEventHandler final
    : public EventHandler<SubsystemLoadEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    // Prints the duration, finish minus start, instead of the two times.
    void TrackDebugEvent(const SubsystemLoadEvent& e, const AnalyticsContext& analyticsContext) override;
    // Sends the session context but not the game context.
    void TrackFirebaseEvent(const SubsystemLoadEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "first_game_start".
class FirstGameStartEventHandler final
    : public EventHandler<FirstGameStartEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    // A bare marker that prints nothing from the record.
    void TrackDebugEvent(const FirstGameStartEvent& e, const AnalyticsContext& analyticsContext) override;
    void TrackFirebaseEvent(const FirstGameStartEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "game_start", and the Lumarel "game_start".
class GameStartEventHandler final
    : public EventHandler<GameStartEvent, IDebugEventHandler, IFirebaseEventHandler, ILumarelEventHandler> {
public:
    void TrackDebugEvent(const GameStartEvent& e, const AnalyticsContext& analyticsContext) override;
    // The session id comes from the context here, while the debug line prints the record's.
    void TrackFirebaseEvent(const GameStartEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
    // Sends only the load time and the session number, and takes nothing from the record.
    void TrackLumarelEvent(const GameStartEvent& e, const AnalyticsContext& analyticsContext) override;
};

/// "app_config_update".
class AppConfigUpdateHandler final : public EventHandler<AppConfigUpdateEvent, IFirebaseEventHandler> {
public:
    void TrackFirebaseEvent(const AppConfigUpdateEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "frbs_exception".
class FirebaseExceptionEventHandler final
    : public EventHandler<FirebaseExceptionEvent, IDebugEventHandler, IFirebaseEventHandler> {
public:
    void TrackDebugEvent(const FirebaseExceptionEvent& e, const AnalyticsContext& analyticsContext) override;
    void TrackFirebaseEvent(const FirebaseExceptionEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

/// "velora_exception".
class VeloraExceptionEvent::EventHandler final
    : public velora::EventHandler<VeloraExceptionEvent, IFirebaseEventHandler> {
public:
    // Also writes the message and the cause to the log as warnings, since the class has no debug
    // output.
    void TrackFirebaseEvent(const VeloraExceptionEvent& e, const AnalyticsContext& analyticsContext,
                            const EventExtender& extender) override;
};

}  // namespace gobble::velora
