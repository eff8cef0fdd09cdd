// The local clock, pinned or following the system clock.
#include "engine/services/LocalClock.h"

#include <mutex>

namespace eng {

namespace {
// Answers what the local time is from one optional pinned moment: while that is empty the system
// clock is read, and the mutex guards both reads and changes.
std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}
std::optional<LocalClock::TimePoint>& Pinned() {
    static std::optional<LocalClock::TimePoint> pinned;
    return pinned;
}
}  // namespace

LocalClock::TimePoint LocalClock::Now() {
    std::lock_guard lock(ClockMutex());
    return Pinned() ? *Pinned() : std::chrono::system_clock::now();
}

void LocalClock::Set(std::optional<TimePoint> now) {
    std::lock_guard lock(ClockMutex());
    Pinned() = now;
}

void LocalClock::Advance(std::chrono::system_clock::duration by) {
    std::lock_guard lock(ClockMutex());
    // Reads the clock itself because Now() would lock the same non-recursive mutex again.
    Pinned() = (Pinned() ? *Pinned() : std::chrono::system_clock::now()) + by;
}

}  // namespace eng
