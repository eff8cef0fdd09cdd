// Game time: seconds since the app started, advanced each frame by the real frame time times the
// time scale. The master clock counts integer ticks so that the same frames give the same times
// in every run; game code reads float seconds.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
public:
    // 1/60 s, 1/50 s, 0.02 s and 0.0025 s are all whole numbers of ticks.
    static constexpr int64_t TicksPerSecond = 1'200'000;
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

    static double ToSeconds(int64_t ticks) { return static_cast<double>(ticks) / TicksPerSecond; }
    static int64_t ToTicks(double seconds);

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
    static float Now();
    static float DeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double RealTime();
    static uint64_t FrameCount();
    static constexpr float FixedDeltaTime = Clock::FixedStep;
};

}  // namespace eng
