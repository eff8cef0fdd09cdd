// Local reminders: scheduled for a later time, cancelled all at once, and kept in a file beside
// the preference store so they outlive the app, as a phone's notifications do.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/services/LocalClock.h"

namespace eng {

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };
// "bell", "clock", "event", "heart", "message" or "star".
const char* NotificationIconName(NotificationIcon icon);

struct Notification {
    int id = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    NotificationIcon smallIcon = NotificationIcon::Bell;
    Color smallIconColor;
    // An app resource by name.
    std::string largeIcon;
};

struct PendingNotification {
    Notification notification;
    LocalClock::TimePoint fireAt;
};

// With a preference store bound to a file, the reminders live in "notifications.json" beside it
// and every call reads and writes that file; otherwise they live in memory for the process.
class NotificationService {
public:
    static void CancelAll();
    // Fires `delay` after now on the local clock.
    static void Schedule(const Notification& notification, std::chrono::seconds delay);
    // Reminders still to fire, soonest first (the ones whose time has passed have been shown).
    static std::vector<PendingNotification> Pending();
    static int ScheduleCalls();
    static int CancelCalls();
};

}  // namespace eng
