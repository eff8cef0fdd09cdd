// Game time: integer ticks behind float seconds, the time scale, the physics step's own time, and
// the clamp on real frame time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

class CoreTime : public EngineTest {};

Sequence NoteFrameAfter(float seconds, int* frame) {
    co_await WaitSeconds{seconds};
    *frame = static_cast<int>(Time::FrameCount());
}

struct RateCase {
    double frameSeconds;
    int framesPerSecond;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.framesPerSecond << " fps"; }

class CoreTimeRates : public ::testing::TestWithParam<RateCase> {};

// A rule such as "more than 2 seconds" must fall on the same frame every run, so whole seconds
// of frames add up to exactly whole seconds.
TEST_P(CoreTimeRates, WholeSecondsOfFramesMakeExactlyWholeSeconds) {
    const RateCase c = GetParam();
    EngineOptions options;
    options.fixedFrameSeconds = c.frameSeconds;
    Engine engine(options);
    for (int second = 1; second <= 3; ++second) {
        engine.StepFrames(c.framesPerSecond - 1);
        EXPECT_LT(Time::Now(), static_cast<float>(second));
        engine.StepFrames(1);
        EXPECT_EQ(Time::Now(), static_cast<float>(second));
        EXPECT_EQ(engine.GetClock().Ticks(), second * Clock::TicksPerSecond);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, CoreTimeRates,
                         ::testing::Values(RateCase{1.0 / 60, 60}, RateCase{1.0 / 50, 50}, RateCase{1.0 / 30, 30},
                                           RateCase{1.0 / 120, 120}, RateCase{1.0 / 144, 144},
                                           RateCase{1.0 / 90, 90}));

TEST_F(CoreTime, EveryHookOfAFrameReadsTheTimeOfThatFrame) {
    Recorder& r = AddRecorder("r");
    std::vector<float> seen;
    for (const char* hook : {"firstFrame", "frame", "lateFrame", "interface"})
        r.on[hook] = [&](Recorder&) { seen.push_back(Time::Now()); };
    engine.StepFrames(3);
    // The first frame already counts its own 1/60 s.
    const float t1 = static_cast<float>(1 / 60.0), t2 = static_cast<float>(2 / 60.0), t3 = static_cast<float>(3 / 60.0);
    EXPECT_EQ(seen, (std::vector<float>{t1, t1, t1, t1, t2, t2, t2, t3, t3, t3}));
    EXPECT_EQ(Time::FrameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
}

TEST_F(CoreTime, APhysicsStepReadsItsOwnTimeAndTheFixedStep) {
    Recorder& r = AddRecorder("r");
    std::vector<float> stepTimes, stepDeltas, frameDeltas;
    r.on["physicsStep"] = [&](Recorder&) {
        stepTimes.push_back(Time::Now());
        stepDeltas.push_back(Time::DeltaTime());
    };
    r.on["frame"] = [&](Recorder&) { frameDeltas.push_back(Time::DeltaTime()); };
    engine.StepFrames(6);
    ASSERT_EQ(stepTimes.size(), 5u);
    for (size_t i = 0; i < stepTimes.size(); ++i) {
        EXPECT_FLOAT_EQ(stepTimes[i], 0.02f * static_cast<float>(i + 1));
        EXPECT_EQ(stepDeltas[i], Time::FixedDeltaTime);
    }
    // Back in the frame phases the frame's own values return.
    for (float d : frameDeltas) EXPECT_FLOAT_EQ(d, 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
}

TEST_F(CoreTime, TimeScaleZeroFreezesTimeWaitsDelayedCallsAndPhysics) {
    Recorder& r = AddRecorder("r");
    std::vector<float> deltas;
    r.on["frame"] = [&](Recorder&) { deltas.push_back(Time::DeltaTime()); };
    engine.StepFrames(6);  // 0.1 s
    int callsRun = 0, sequenceFrame = 0;
    r.CallLater("later", 0.05f, [&] { ++callsRun; });
    r.StartSequence(NoteFrameAfter(0.05f, &sequenceFrame));
    lines.clear();
    deltas.clear();

    Time::SetTimeScale(0);
    const double realBefore = Time::RealTime();
    engine.StepFrames(120);
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
    EXPECT_EQ(Count(lines, "r:physicsStep"), 0);
    EXPECT_EQ(callsRun, 0);
    EXPECT_EQ(sequenceFrame, 0);
    EXPECT_TRUE(r.IsCallPending("later"));
    for (float d : deltas) EXPECT_EQ(d, 0.0f);
    // Real time goes on.
    EXPECT_NEAR(Time::RealTime() - realBefore, 2.0, 1e-9);

    // Thawed, the delay counts from where the clock stopped: 3 frames of 1/60 s reach 0.15.
    Time::SetTimeScale(1);
    engine.StepFrames(2);
    EXPECT_EQ(callsRun, 0);
    engine.StepFrames(1);
    EXPECT_EQ(callsRun, 1);
    EXPECT_EQ(sequenceFrame, 129);
}

TEST_F(CoreTime, HalfTimeScaleHalvesGameTimeAndPhysicsSteps) {
    Recorder& r = AddRecorder("r");
    (void)r;
    Time::SetTimeScale(0.5f);
    engine.StepFrames(120);
    EXPECT_EQ(Time::Now(), 1.0f);
    EXPECT_EQ(Count(lines, "r:physicsStep"), 50);
    EXPECT_NEAR(Time::RealTime(), 2.0, 1e-9);
    // A scale that makes no sense is refused.
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(CoreTime, ALongOrBrokenRealFrameIsClamped) {
    engine.RunFrame(5.0);
    EXPECT_FLOAT_EQ(Time::Now(), static_cast<float>(engine.Options().maxFrameSeconds));
    engine.RunFrame(-1.0);
    engine.RunFrame(std::numeric_limits<double>::quiet_NaN());
    engine.RunFrame(std::numeric_limits<double>::infinity());
    EXPECT_FLOAT_EQ(Time::Now(), static_cast<float>(engine.Options().maxFrameSeconds));
    EXPECT_EQ(Time::FrameCount(), 4u);
}

}  // namespace
}  // namespace eng::test
