/*
 * Follows the focus of the application: losing it schedules the reminders, gaining it cancels
 * those still pending. Both paths go through Initialize first, which does its work once. The save
 * record decides which reminders a player gets, and log lines appear only while debugLog is set.
 */
#include "game/shell/NotificationController.h"

#include "engine/platform/Notifications.h"
#include "game/shell/SaveBox.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr int kNewcomerSessions = 2;
constexpr double kNewcomerReminderHours = 144;
constexpr double kDailyReminderHours = 24;

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

void Schedule(std::string title, std::string text, double hours, std::string_view customData) {
    Notifications::Schedule({.title = std::move(title),
                             .text = std::move(text),
                             .delay = TimeSpan::FromHours(hours),
                             .smallIcon = "icon_1",
                             .largeIcon = "icon_0",
                             .customData = std::string(customData)});
}

}  // namespace

void NotificationController::Initialize() {
    Log("Initialize: _isInitialized = " + FlagText(_isInitialized));
    // OnFocus calls this on every change of focus, so the work must not repeat. Whichever call
    // comes first, from outside or from a focus event, does the setup.
    if (_isInitialized) return;
    SaveBoxLoader::Update([](SaveBox& save) {
        if (save.sessionsCount == 1) save.firstLaunchDate = DateTime::Now();
    });
    _isInitialized = true;
    Notifications::Initialize(/*cancelPending=*/true);
}

void NotificationController::OnFocus(bool hasFocus) {
    Log("OnApplicationFocus: aFocus = " + FlagText(hasFocus));
    Initialize();
    try {
        if (hasFocus) {
            Notifications::Initialize(/*cancelPending=*/true);
        } else {
            ScheduleReminders();
        }
    } catch (const std::exception&) {
        Log(hasFocus ? " Notification ERROR! 2" : " Notification ERROR! 1");
    }
}

void NotificationController::ScheduleReminders() const {
    Log("NotifyManager OnApplicationFocus Задаем график нотификаций! aFocus=False");
    // With a sessionsCount of 1 or 2 both reminders are scheduled, after 144 hours (six days) and
    // after 24. From 3 on only the 24-hour one remains.
    if (SaveBoxLoader::Load().sessionsCount <= kNewcomerSessions) {
        Schedule("🤔 Can You Pass All Levels?? 🤔", "🧠🧠🧠 Only 1% Can Do It! 😍🔴😍",
                 kNewcomerReminderHours, SHORT_NOTIFY);
        Log("push1: DONE!");
    }
    Schedule("⏰ What Time Is It? ⏰", "✏️✏️✏️ 'Gobble Globes' Time! 😍🔴😍", kDailyReminderHours,
             LONG_NOTIFY);
    Log(" Notification SETED!");
}

void NotificationController::Log(const std::string& text) const {
    if (debugLog) mox::Jot::Log("[NotificationController]", text);
}

}  // namespace gobble::game
