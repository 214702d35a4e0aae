/*
 * Translates the game's analytics events into Firebase events and, for lives and cross-promotion,
 * into a log line as well. Each Firebase method opens a builder with the event name and the
 * extender, adds the context and the parameters, and ends with LogEvent. The ad and solution
 * events have fixed names, while the other two kinds bring theirs along.
 */
#include "game/services/GameEventHandlers.h"

#include <fmt/format.h>

#include "moxwork/utils/Jot.h"
#include "velora/analytics/AnalyticsContext.h"
#include "velora/analytics/FirebaseEventBuilder.h"

namespace gobble::game {

using velora::AnalyticsContext;
using velora::EventExtender;
using velora::FirebaseEventBuilder;

// All parameters are text here: a rewarded ad at LobbyEpic on level 12 gives "Reward", "LobbyEpic"
// and "12".
void ShowAdHandler::TrackFirebaseEvent(const ShowAdEvent& e, const AnalyticsContext& context,
                                       const EventExtender& extender) {
    FirebaseEventBuilder::Handle("show_ad", extender)
        .WithGameContext(context.GameContext)
        .AddParameter("ad_type", e.AdType)
        .AddParameter("place", e.Place)
        .AddParameter("level_num", e.NumLevel)
        .LogEvent();
}

// The event's constructor has already turned the flag into "True" or "False", so no boolean is
// sent.
void ShowSolutionHandler::TrackFirebaseEvent(const ShowSolutionEvent& e, const AnalyticsContext& context,
                                             const EventExtender& extender) {
    FirebaseEventBuilder::Handle("show_solution", extender)
        .WithGameContext(context.GameContext)
        .AddParameter("is_free", e.IsFree)
        .AddParameter("level_num", e.NumLevel)
        .LogEvent();
}

// For no_lives_show on level 7 the line ends in "no_lives_show: level_num = 7".
void LivesEventHandler::TrackDebugEvent(const LivesEvent& e, const AnalyticsContext&) {
    mox::Jot::Log(fmt::format("Velora event {}: level_num = {}", e.eventName, e.levelNum));
}

// The name goes out as the event gives it, so one method serves both lives events. Unlike in the
// ad event, the level is passed as an int.
void LivesEventHandler::TrackFirebaseEvent(const LivesEvent& e, const AnalyticsContext& context,
                                           const EventExtender& extender) {
    FirebaseEventBuilder::Handle(e.eventName, extender)
        .AddParameter("level_num", e.levelNum)
        .WithGameContext(context.GameContext)
        .LogEvent();
}

void CrossPromoEventHandler::TrackDebugEvent(const CrossPromoEvent& e, const AnalyticsContext&) {
    mox::Jot::Log(fmt::format("Velora event {}: level_num = {}, num_show = {}, video_name = {}", e.eventName,
                              e.levelNum, e.numShow, e.videoName));
}

void CrossPromoEventHandler::TrackFirebaseEvent(const CrossPromoEvent& e, const AnalyticsContext& context,
                                                const EventExtender& extender) {
    FirebaseEventBuilder::Handle(e.eventName, extender)
        .AddParameter("level_num", e.levelNum)
        .AddParameter("num_show", e.numShow)
        .AddParameter("video_name", e.videoName)
        .WithGameContext(context.GameContext)
        .LogEvent();
}

// The handlers have no fields of their own, so one of each is enough for all events of its type.
void RegisterGameEventHandlers(velora::IAnalyticsService& analytics) {
    analytics.RegisterEventHandler(std::make_shared<ShowAdHandler>());
    analytics.RegisterEventHandler(std::make_shared<ShowSolutionHandler>());
    analytics.RegisterEventHandler(std::make_shared<LivesEventHandler>());
    analytics.RegisterEventHandler(std::make_shared<CrossPromoEventHandler>());
}

}  // namespace gobble::game
