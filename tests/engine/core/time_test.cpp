// Game time: integer ticks behind float seconds, the time scale, the physics step's own time, and
// the clamp on real frame time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "support/TimePrint.h"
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
                                           RateCase{1.0 / 120, 120}, RateCase{1.0 / 144, 144}, RateCase{1.0 / 90, 90}),
                         ::test::PrintedCaseName{});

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
        EXPECT_EQ(stepDeltas[i], 0.02f);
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

// A rule's seconds become ticks once, to the nearest tick, so the float spelling of a number does
// not leak into the rule: 0.1f is a hair above 0.1 and 0.3f a hair above 0.3.
TEST(CoreDuration, SecondsRoundToTheNearestTick) {
    EXPECT_EQ(Duration(0.1f).Ticks(), 120000);
    EXPECT_EQ(Duration(0.3f).Ticks(), 360000);
    EXPECT_EQ(Duration(0.0025f).Ticks(), 3000);
    EXPECT_EQ(Duration(1.0 / 60).Ticks(), 20000);
    EXPECT_EQ(Duration(2).Ticks(), 2 * Duration::TicksPerSecond);
    EXPECT_EQ(Duration(-1.0 / 60).Ticks(), -20000);
    // Halves go away from zero.
    const double tick = 1.0 / Duration::TicksPerSecond;
    EXPECT_EQ(Duration(0.5 * tick).Ticks(), 1);
    EXPECT_EQ(Duration(0.49 * tick).Ticks(), 0);
    EXPECT_EQ(Duration(-0.5 * tick).Ticks(), -1);
    // Nonsense stays usable.
    EXPECT_EQ(Duration(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
    EXPECT_EQ(Duration(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Duration(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Instant(3.5).Ticks(), 4'200'000);
    // Usable in constants.
    static_assert(Duration(0.3f) == Duration::FromTicks(360000));
    static_assert(Instant(2.0) - Instant(0.5) == Duration(1.5));
}

TEST(CoreDuration, InstantsAndDurationsCompareAndAddByTicks) {
    const Instant a(1.0), b = a + Duration(0.1f);
    EXPECT_EQ(b - a, Duration(0.1));
    EXPECT_EQ(a - b, -Duration(0.1));
    EXPECT_EQ(b - Duration(0.1), a);
    EXPECT_LT(a, b);
    EXPECT_GT(b - a, Duration(0.1) - Duration::FromTicks(1));
    EXPECT_LE(b - a, Duration(0.1));
    EXPECT_GE(b - a, Duration(0.1));
    Duration d;
    d += Duration(0.25);
    d -= Duration(1.0);
    EXPECT_EQ(d, Duration(-0.75));
    EXPECT_LT(d, Duration{});
    EXPECT_EQ(Instant{}, Instant::FromTicks(0)) << "the default is the app's start";
    EXPECT_FLOAT_EQ(Duration(-0.75).Seconds(), -0.75f);
    EXPECT_FLOAT_EQ(Instant(2.5).Seconds(), 2.5f);
}

// From any starting frame, N frames of 1/60 s later the stamps differ by exactly N/60 s, and the
// frames' exact times add up to the same: the float seconds of the same frames need not (the
// difference of two float times reads 2.0000002 for 2 from some frames).
TEST_F(CoreTime, StampsAndFrameTimesAreExactFromAnyFrame) {
    Recorder& r = AddRecorder("r");
    Duration summed;
    r.on["frame"] = [&](Recorder&) { summed += Time::Delta(); };
    engine.StepFrames(1);
    for (int start : {1, 7, 121, 125, 1801}) {
        while (static_cast<int>(Time::FrameCount()) < start) engine.StepFrames(1);
        const Instant from = Time::Stamp();
        summed = {};
        engine.StepFrames(120);
        EXPECT_EQ(Time::Stamp() - from, Duration(2)) << "from frame " << start;
        EXPECT_EQ(summed, Duration(2)) << "from frame " << start;
    }
    EXPECT_EQ(Time::Stamp().Ticks(), engine.GetClock().Ticks());
}

// 144 frames of 1/144 s are not whole ticks each, but they carry their fractions: their exact
// times add up to exactly one second.
TEST(CoreDuration, FramesThatAreNotWholeTicksStillSumToWholeSeconds) {
    EngineOptions options;
    options.fixedFrameSeconds = 1.0 / 144;
    Engine engine(options);
    Duration summed;
    for (int i = 0; i < 144; ++i) {
        engine.StepFrames(1);
        summed += Time::Delta();
    }
    EXPECT_EQ(summed, Duration(1));
    EXPECT_EQ(Time::Stamp(), Instant(1.0));
}

// Inside a physics step the stamp is the step's own time and the frame time the fixed step; back
// in the frame, the frame's own. A frozen clock covers no time.
TEST_F(CoreTime, APhysicsStepStampsItsOwnTime) {
    Recorder& r = AddRecorder("r");
    std::vector<Instant> stepStamps;
    std::vector<Duration> stepDeltas, frameDeltas;
    r.on["physicsStep"] = [&](Recorder&) {
        stepStamps.push_back(Time::Stamp());
        stepDeltas.push_back(Time::Delta());
    };
    r.on["frame"] = [&](Recorder&) { frameDeltas.push_back(Time::Delta()); };
    engine.StepFrames(6);
    ASSERT_EQ(stepStamps.size(), 5u);
    for (size_t i = 0; i < stepStamps.size(); ++i) {
        EXPECT_EQ(stepStamps[i], Instant(0.02 * static_cast<double>(i + 1)));
        EXPECT_EQ(stepDeltas[i], Duration(0.02));
    }
    for (Duration d : frameDeltas) EXPECT_EQ(d, Duration(1.0 / 60));
    EXPECT_EQ(Time::Stamp(), Instant(0.1));

    Time::SetTimeScale(0);
    engine.StepFrames(1);
    EXPECT_EQ(Time::Delta(), Duration{});
    EXPECT_EQ(Time::Stamp(), Instant(0.1));
    Time::SetTimeScale(0.5f);
    engine.StepFrames(1);
    EXPECT_EQ(Time::Delta(), Duration(0.5 / 60));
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
