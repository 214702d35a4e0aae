/*
 * Notes each call in a journal and keeps the scheduled notifications in a list in memory.
 * `Schedule` fixes the due time and appends, `Initialize` may empty the list, and `Pending`
 * filters it by the present time. Entries that have fallen due stay in the list and are merely
 * left out of the answer.
 */
#include "engine/platform/Notifications.h"

#include <utility>

#include "engine/platform/CallRecorder.h"

namespace gobble {
namespace {

/// A notification and the moment it falls due.
struct Scheduled {
    LocalNotification notification;
    DateTime due;
};

std::vector<Scheduled>& Timetable() {
    static std::vector<Scheduled> timetable;
    return timetable;
}

}  // namespace

void Notifications::Initialize(bool cancelPending) {
    CallRecorder(kJournalName).Record("Initialize", {{"cancelPending", cancelPending}});
    if (cancelPending) Timetable().clear();
}

void Notifications::Schedule(LocalNotification notification) {
    // The fields are gathered and recorded first, because the notification is moved into the
    // timetable below.
    const CallFields fields = {{"title", notification.title},
                               {"text", notification.text},
                               {"delaySeconds", notification.delay.TotalSeconds()},
                               {"smallIcon", notification.smallIcon},
                               {"largeIcon", notification.largeIcon},
                               {"customData", notification.customData}};
    CallRecorder(kJournalName).Record("Schedule", fields);

    const DateTime due = DateTime::UtcNow() + notification.delay;
    Timetable().push_back({std::move(notification), due});
}

std::vector<LocalNotification> Notifications::Pending() {
    const DateTime now = DateTime::UtcNow();
    std::vector<LocalNotification> pending;
    for (const Scheduled& scheduled : Timetable()) {
        // The comparison is strict, so a notification with no delay is already due.
        if (scheduled.due > now) pending.push_back(scheduled.notification);
    }
    return pending;
}

}  // namespace gobble
