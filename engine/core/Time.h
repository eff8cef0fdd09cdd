// Game time: seconds since the app started, advanced each frame by the real frame time times the
// time scale. The master clock counts integer ticks so that the same frames give the same times
// in every run. Rules about elapsed time compare Instant and Duration, which hold those ticks;
// float seconds are for movement, interpolation and text.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace eng {

// A span of game time in whole ticks of the master clock. Seconds become ticks once, rounded to
// the nearest tick, so a rule's 0.1 s or 0.3 s is exactly 120000 or 360000 ticks, and a sum of
// frame times is exactly the time those frames covered.
class Duration {
public:
    // 1/60 s, 1/50 s, 0.02 s and 0.0025 s are all whole numbers of ticks.
    static constexpr int64_t TicksPerSecond = 1'200'000;

    constexpr Duration() = default;
    // Rounded to the nearest tick, halves away from zero. NaN is 0; spans beyond the tick range
    // stop at its ends.
    constexpr explicit Duration(double seconds) : ticks_(Round(seconds * TicksPerSecond)) {}
    static constexpr Duration FromTicks(int64_t ticks) {
        Duration d;
        d.ticks_ = ticks;
        return d;
    }

    constexpr int64_t Ticks() const { return ticks_; }
    // For arithmetic and text, never for comparing times.
    constexpr float Seconds() const { return static_cast<float>(static_cast<double>(ticks_) / TicksPerSecond); }

    constexpr auto operator<=>(const Duration&) const = default;
    constexpr Duration operator-() const { return FromTicks(-ticks_); }
    constexpr Duration& operator+=(Duration d) {
        ticks_ += d.ticks_;
        return *this;
    }
    constexpr Duration& operator-=(Duration d) {
        ticks_ -= d.ticks_;
        return *this;
    }
    friend constexpr Duration operator+(Duration a, Duration b) { return a += b; }
    friend constexpr Duration operator-(Duration a, Duration b) { return a -= b; }

private:
    static constexpr int64_t Round(double ticks) {
        if (!(ticks == ticks)) return 0;
        // Well inside the int64 range, which a double cannot mark exactly.
        constexpr double Limit = 9.2e18;
        if (ticks >= Limit) return std::numeric_limits<int64_t>::max();
        if (ticks <= -Limit) return std::numeric_limits<int64_t>::min();
        // The fraction left by truncation is exact in double, so the half is decided exactly.
        int64_t whole = static_cast<int64_t>(ticks);
        const double fraction = ticks - static_cast<double>(whole);
        if (fraction >= 0.5) ++whole;
        else if (fraction <= -0.5) --whole;
        return whole;
    }

    int64_t ticks_ = 0;
};

// A moment of game time, in ticks since the app started. The default is the app's start.
class Instant {
public:
    constexpr Instant() = default;
    // Seconds since the app started, rounded to the nearest tick (a scene file's time stamps).
    constexpr explicit Instant(double secondsSinceStart) : ticks_(Duration(secondsSinceStart).Ticks()) {}
    static constexpr Instant FromTicks(int64_t ticks) {
        Instant i;
        i.ticks_ = ticks;
        return i;
    }

    constexpr int64_t Ticks() const { return ticks_; }
    // Seconds since the app started; for arithmetic and text, never for comparing times.
    constexpr float Seconds() const { return Duration::FromTicks(ticks_).Seconds(); }

    constexpr auto operator<=>(const Instant&) const = default;
    friend constexpr Duration operator-(Instant a, Instant b) { return Duration::FromTicks(a.ticks_ - b.ticks_); }
    friend constexpr Instant operator+(Instant a, Duration d) { return FromTicks(a.ticks_ + d.Ticks()); }
    friend constexpr Instant operator-(Instant a, Duration d) { return FromTicks(a.ticks_ - d.Ticks()); }

private:
    int64_t ticks_ = 0;
};

class Clock {
public:
    static constexpr int64_t TicksPerSecond = Duration::TicksPerSecond;
    static constexpr float FixedStep = 0.02f;
    static constexpr int64_t FixedStepTicks = TicksPerSecond / 50;

    // Starts a new frame: real time moves by realSeconds, game time by that times the scale.
    void BeginFrame(double realSeconds);

    int64_t Ticks() const { return ticks_; }
    int64_t FrameTicks() const { return frameTicks_; }
    uint64_t Frame() const { return frame_; }
    double RealSeconds() const { return realSeconds_; }
    float Scale() const { return scale_; }
    // Negative and non-finite scales are refused (kept at the old value).
    void SetScale(float scale);

    // While a physics step runs, game time reads as the step's time and the frame time as 0.02.
    void EnterPhysicsStep(int64_t stepTicks);
    void LeavePhysicsStep();
    bool InPhysicsStep() const { return inPhysics_; }
    int64_t PhysicsTicks() const { return physicsTicks_; }

    float Now() const;
    float DeltaTime() const;
    // The same two, exact: what rules about elapsed time compare.
    Instant Stamp() const { return Instant::FromTicks(inPhysics_ ? physicsTicks_ : ticks_); }
    Duration Delta() const { return Duration::FromTicks(inPhysics_ ? FixedStepTicks : frameTicks_); }

    static double ToSeconds(int64_t ticks) { return static_cast<double>(ticks) / TicksPerSecond; }
    static int64_t ToTicks(double seconds) { return Duration(seconds).Ticks(); }

private:
    int64_t ticks_ = 0;
    int64_t frameTicks_ = 0;
    int64_t physicsTicks_ = 0;
    uint64_t frame_ = 0;
    double realSeconds_ = 0;
    double tickRemainder_ = 0;
    float scale_ = 1;
    bool inPhysics_ = false;
};

// Game code's view of the active engine's clock.
class Time {
public:
    // Float seconds, for movement and decoration.
    static float Now();
    static float DeltaTime();
    // Exact: the time of this frame (of the physics step, inside one) and the game time the frame
    // (or step) covered. A rule such as "more than 2 seconds since the catch" is written
    // `Time::Stamp() - caughtAt > HoldSeconds`, and an accumulator adds `Time::Delta()`.
    static Instant Stamp();
    static Duration Delta();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double RealTime();
    static uint64_t FrameCount();
    static constexpr float FixedDeltaTime = Clock::FixedStep;
};

}  // namespace eng
