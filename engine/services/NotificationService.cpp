// The reminders' file: read, changed and written back whole at each call.
#include "engine/services/NotificationService.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/services/ServiceRuntime.h"

namespace eng {

namespace {

// Keeps the list of scheduled reminders, as JSON text in a file or in a plain vector, and answers
// which are still ahead. Each public call locks the one state and asks its file for a path; an
// empty path sends ReadLocked() and WriteLocked() to the vector instead. Scheduling reads the
// whole list, appends and writes it all back, while Pending() filters and sorts its own copy and
// stores nothing.
constexpr const char* kFileName = "notifications.json";
constexpr int kFormatVersion = 1;
using Json = nlohmann::json;

struct NotificationState {
    // Guards the `file` member too, since ServiceFile has no lock of its own.
    std::mutex mutex;
    // Used only while the path is empty; its reminders are not carried over when a file path
    // appears later.
    std::vector<PendingNotification> memory;
    int scheduleCalls = 0;
    int cancelCalls = 0;
    services::ServiceFile file{kFileName};
};
NotificationState& N() {
    static NotificationState n;
    return n;
}

// FromJson() finds icons by searching this table, so a new icon must be added here as well;
// otherwise it would be written without trouble and then refused on reading.
const NotificationIcon kIcons[] = {NotificationIcon::Bell,  NotificationIcon::Clock,   NotificationIcon::Event,
                                   NotificationIcon::Heart, NotificationIcon::Message, NotificationIcon::Star};

// Drops the fraction of a second: a reminder due at 10.9 s is stored as 10, so one read back from
// the file can be due slightly earlier than one kept in memory.
int64_t ToUnixSeconds(LocalClock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}
LocalClock::TimePoint FromUnixSeconds(int64_t s) { return LocalClock::TimePoint(std::chrono::seconds(s)); }

// The clock counts nanoseconds in 64 bits, which ends in 2262: a time stamp from a hand-edited
// file past 2200 (or before 1970) is refused rather than overflowed.
constexpr int64_t kLatestFireAt = 7'258'118'400;

// The reader's own conversions truncate or overflow silently on a number out of range; these
// refuse it instead, so a hand-edited file is dropped with its one line.
bool ReadInt64(const Json& v, int64_t lo, int64_t hi, int64_t& out) {
    // Tested first because the library also counts unsigned numbers as integers, and one above the
    // int64_t range would wrap to a negative value in the conversion below. `hi` must not be
    // negative, or its cast here would turn huge.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(u);
        return out >= lo;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<int64_t>();
    return out >= lo && out <= hi;
}
bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Phrased as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(d >= -1e6 && d <= 1e6)) return false;
    out = static_cast<float>(d);
    return true;
}

// FromJson() requires each of these keys, so a key added, renamed or removed here needs the same
// change there.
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

// On false `p` may be partly filled, so the caller has to discard it.
bool FromJson(const Json& j, PendingNotification& p) {
    if (!j.is_object()) return false;
    Notification& n = p.notification;
    // A missing key makes at() throw and a value of the wrong type makes get() throw; both end in
    // the catch below and count as a bad reminder.
    try {
        int64_t id = 0, fireAt = 0;
        // Limiting the id to the range of int keeps the narrowing cast below from changing it.
        if (!ReadInt64(j.at("id"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), id)) return false;
        if (!ReadInt64(j.at("fireAt"), 0, kLatestFireAt, fireAt)) return false;
        n.id = static_cast<int>(id);
        p.fireAt = FromUnixSeconds(fireAt);
        n.title = j.at("title").get<std::string>();
        n.message = j.at("message").get<std::string>();
        n.ticker = j.at("ticker").get<std::string>();
        n.sound = j.at("sound").get<bool>();
        n.vibration = j.at("vibration").get<bool>();
        n.light = j.at("light").get<bool>();
        const std::string icon = j.at("smallIcon").get<std::string>();
        auto it = std::find_if(std::begin(kIcons), std::end(kIcons),
                               [&](NotificationIcon i) { return icon == NotificationIconName(i); });
        if (it == std::end(kIcons)) return false;
        n.smallIcon = *it;
        const auto& c = j.at("smallIconColor");
        if (!c.is_array() || c.size() != 4) return false;
        float rgba[4];
        for (int i = 0; i < 4; ++i)
            if (!ReadFloat(c[static_cast<size_t>(i)], rgba[i])) return false;
        n.smallIconColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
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
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in the error branch below.
    const Json json = Json::parse(*text, nullptr, false);
    std::vector<PendingNotification> out;
    // The order matters: operator[] on a const object must not be given a missing key, so
    // contains() goes first.
    bool ok = json.is_object() && json.contains("pending") && json["pending"].is_array();
    if (ok) {
        for (const Json& item : json["pending"]) {
            PendingNotification p;
            if (!FromJson(item, p)) {
                // One bad reminder refuses the whole list, including those already read into
                // `out`.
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

// Replaces everything stored, so a caller that wants to keep earlier reminders must pass them in
// `list`.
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

// Stores an empty list without reading the old one, so a malformed file is simply replaced.
void NotificationService::CancelAll() {
    host::NoteMissing("no notifications", "reminders are simulated");
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    ++n.cancelCalls;
    WriteLocked(n, n.file.Path(), {});
}

void NotificationService::Schedule(const Notification& notification, std::chrono::seconds delay) {
    host::NoteMissing("no notifications", "reminders are simulated");
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    ++n.scheduleCalls;
    const std::string path = n.file.Path();
    std::vector<PendingNotification> list = ReadLocked(n, path);
    // Appends without comparing ids, so scheduling id 7 twice keeps two reminders. Entries whose
    // time has passed also stay stored until CancelAll().
    list.push_back({notification, LocalClock::Now() + delay});
    WriteLocked(n, path, list);
}

std::vector<PendingNotification> NotificationService::Pending() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    std::vector<PendingNotification> list = ReadLocked(n, n.file.Path());
    const auto now = LocalClock::Now();
    // A reminder due exactly now counts as shown: at 100 s, those due at 90 and 100 go and one due
    // at 101 stays.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const PendingNotification& p) { return p.fireAt <= now; }),
               list.end());
    // The stable sort leaves reminders due at the same moment in the order they were scheduled.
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
// Forgets only what this process holds; reminders already in the file stay there and are read
// again by the next call.
void NotificationsReset() {
    NotificationState& n = N();
    std::lock_guard lock(n.mutex);
    n.memory.clear();
    n.scheduleCalls = n.cancelCalls = 0;
    n.file.Forget();
}
}  // namespace services

}  // namespace eng
