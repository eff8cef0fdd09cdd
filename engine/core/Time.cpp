// The master clock and the static Time view of it.
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/EngineContext.h"

namespace eng {

void Clock::BeginFrame(double realSeconds) {
    if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
    realSeconds_ += realSeconds;
    // A frame time that is not a whole number of ticks (1/144 s) carries its fraction to the next
    // frame, so whole seconds of frames still make whole seconds. The nudge keeps a product that
    // lands a hair below a whole tick from losing it; a frozen clock (scale 0) never moves.
    double exact = realSeconds * scale_ * TicksPerSecond + tickRemainder_;
    frameTicks_ = static_cast<int64_t>(std::floor(exact + 1e-9));
    tickRemainder_ = exact - static_cast<double>(frameTicks_);
    ticks_ += frameTicks_;
    ++frame_;
}

void Clock::SetScale(float scale) {
    if (scale >= 0 && std::isfinite(scale)) scale_ = scale;
}

void Clock::EnterPhysicsStep(int64_t stepTicks) {
    physicsTicks_ = stepTicks;
    inPhysics_ = true;
}

void Clock::LeavePhysicsStep() { inPhysics_ = false; }

float Clock::Now() const { return static_cast<float>(ToSeconds(inPhysics_ ? physicsTicks_ : ticks_)); }

float Clock::DeltaTime() const { return inPhysics_ ? FixedStep : static_cast<float>(ToSeconds(frameTicks_)); }

namespace {
Clock& ActiveClock() {
    static Clock fallback;
    EngineContext* e = EngineContext::CurrentOrNull();
    return e ? e->GetClock() : fallback;
}
}  // namespace

float Time::Now() { return ActiveClock().Now(); }
float Time::DeltaTime() { return ActiveClock().DeltaTime(); }
Instant Time::Stamp() { return ActiveClock().Stamp(); }
Duration Time::Delta() { return ActiveClock().Delta(); }
float Time::TimeScale() { return ActiveClock().Scale(); }
void Time::SetTimeScale(float scale) { ActiveClock().SetScale(scale); }
double Time::RealTime() { return ActiveClock().RealSeconds(); }
uint64_t Time::FrameCount() { return ActiveClock().Frame(); }

namespace detail {
int64_t SchedulerNowTicks() { return ActiveClock().Ticks(); }
uint64_t SchedulerFrame() { return ActiveClock().Frame(); }
int64_t SecondsToTicks(double seconds) { return Clock::ToTicks(seconds); }
}  // namespace detail

}  // namespace eng
