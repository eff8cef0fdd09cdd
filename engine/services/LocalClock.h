// The device's local date and time, which a test (or a player changing the clock) can move.
#pragma once

#include <chrono>
#include <optional>

namespace eng {

// Wall-clock time, unlike game time: it keeps moving while the game is paused or closed, and it
// jumps when the device's clock is changed. Ad expiry and reminder times are measured on it.
class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Pins the clock at `now` (tests: "the device's clock reads exactly this"); nullopt lets it
    // follow the system clock again.
    static void Set(std::optional<TimePoint> now);
    // Moves a pinned clock on, or pins a moving one at system time + `by`.
    static void Advance(std::chrono::system_clock::duration by);
};

}  // namespace eng
