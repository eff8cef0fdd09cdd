// The reminders' file: read, changed and written back whole at each call.
#include "engine/services/NotificationService.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/ServiceRuntime.h"

namespace eng {

namespace {

constexpr const char* kFileName = "notifications.json";
constexpr int kFormatVersion = 1;
using Json = nlohmann::json;

struct NotificationState {
    std::mutex mutex;
    std::vector<PendingNotification> memory;
    int scheduleCalls = 0;
    int cancelCalls = 0;
    services::ServiceFile file{kFileName};
};
NotificationState& N() {
    static NotificationState n;
    return n;
}

const NotificationIcon kIcons[] = {NotificationIcon::Bell, NotificationIcon::Clock, NotificationIcon::Event,
                                   NotificationIcon::Heart, NotificationIcon::Message, NotificationIcon::Star};

int64_t ToUnixSeconds(LocalClock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}
LocalClock::TimePoint FromUnixSeconds(int64_t s) { return LocalClock::TimePoint(std::chrono::seconds(s)); }

Json ToJson(const PendingNotification& p) {
    const Notification& n = p.notification;
    return {{"id", n.id},
            {"fireAt", ToUnixSeconds(p.fireAt)},
            {"title", n.title},
            {"message", n.message},
            {"ticker", n.ticker},
            {"sound", n.sound},
            {"vibration", n.vibration},
            {"light", n.light},
            {"smallIcon", NotificationIconName(n.smallIcon)},
            {"smallIconColor", {n.smallIconColor.r, n.smallIconColor.g, n.smallIconColor.b, n.smallIconColor.a}},
            {"largeIcon", n.largeIcon}};
}

bool FromJson(const Json& j, PendingNotification& p) {
    if (!j.is_object()) return false;
    Notification& n = p.notification;
    try {
        n.id = j.at("id").get<int>();
        p.fireAt = FromUnixSeconds(j.at("fireAt").get<int64_t>());
        n.title = j.at("title").get<std::string>();
        n.message = j.at("message").get<std::string>();
        n.ticker = j.at("ticker").get<std::string>();
        n.sound = j.at("sound").get<bool>();
        n.vibration = j.at("vibration").get<bool>();
        n.light = j.at("light").get<bool>();
        const std::string icon = j.at("smallIcon").get<std::string>();
        auto it = std::find_if(std::begin(kIcons), std::end(kIcons), [&](NotificationIcon i) { return icon == NotificationIconName(i); });
        if (it == std::end(kIcons)) return false;
        n.smallIcon = *it;
        const auto& c = j.at("smallIconColor");
        if (!c.is_array() || c.size() != 4) return false;
        n.smallIconColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
        n.largeIcon = j.at("largeIcon").get<std::string>();
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

// The pending list as kept now: from the file when there is one (a missing file is an empty
// list; a bad one is reported and read as empty), else from memory.
std::vector<PendingNotification> ReadLocked(NotificationState& n, const std::string& path) {
    if (path.empty()) return n.memory;
    const std::optional<std::string> text = n.file.Read(path);
    if (!text) return {};
    const Json json = Json::parse(*text, nullptr, false);
    std::vector<PendingNotification> out;
    bool ok = json.is_object() && json.contains("pending") && json["pending"].is_array();
    if (ok) {
        for (const Json& item : json["pending"]) {
            PendingNotification p;
            if (!FromJson(item, p)) {
                ok = false;
                break;
            }
            out.push_back(std::move(p));
        }
    }
    if (!ok) {
        Log::Error(path + ": expected {\"version\": 1, \"pending\": [reminders]}; the pending reminders are dropped");
        return {};
    }
    return out;
}

void WriteLocked(NotificationState& n, const std::string& path, const std::vector<PendingNotification>& list) {
    if (path.empty()) {
        n.memory = list;
        return;
    }
    Json pending = Json::array();
    for (const auto& p : list) pending.push_back(ToJson(p));
    n.file.Write(path, Json{{"version", kFormatVersion}, {"pending", pending}}.dump(2) + "\n");
}

}  // namespace

const char* NotificationIconName(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Bell: return "bell";
        case NotificationIcon::Clock: return "clock";
        case NotificationIcon::Event: return "event";
        case NotificationIcon::Heart: return "heart";
        case NotificationIcon::Message: return "message";
        case NotificationIcon::Star: return "star";
    }
    return "bell";
}

void NotificationService::CancelAll() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    ++n.cancelCalls;
    WriteLocked(n, n.file.Path(), {});
}

void NotificationService::Schedule(const Notification& notification, std::chrono::seconds delay) {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    ++n.scheduleCalls;
    const std::string path = n.file.Path();
    std::vector<PendingNotification> list = ReadLocked(n, path);
    list.push_back({notification, LocalClock::Now() + delay});
    WriteLocked(n, path, list);
}

std::vector<PendingNotification> NotificationService::Pending() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    std::vector<PendingNotification> list = ReadLocked(n, n.file.Path());
    const auto now = LocalClock::Now();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const PendingNotification& p) { return p.fireAt <= now; }), list.end());
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.fireAt < b.fireAt; });
    return list;
}

int NotificationService::ScheduleCalls() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    return n.scheduleCalls;
}

int NotificationService::CancelCalls() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    return n.cancelCalls;
}

namespace services {
void NotificationsReset() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    n.memory.clear();
    n.scheduleCalls = n.cancelCalls = 0;
    n.file.Forget();
}
}  // namespace services

}  // namespace eng
