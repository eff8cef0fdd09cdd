// The order of one frame and the life of a behaviour's hooks: created, enabled, first frame, the
// per-frame phases in creation order, and what waits for the next frame.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

class CoreHooks : public EngineTest {};

TEST_F(CoreHooks, OneFrameRunsThePhasesInOrderAndCreationOrderWithinEach) {
    // Created first but named to sort last, so creation order cannot be confused with names.
    Recorder& zed = AddRecorder("zed");
    AddRecorder("amy");
    // Phase 5 sits between the frame and late-frame hooks.
    zed.CallLater("mark", 0, [&] { zed.Note("call"); });
    EXPECT_EQ(lines, (Lines{"zed:created", "zed:enabled", "amy:created", "amy:enabled"}));
    lines.clear();

    engine.StepFrames(2);
    // Frame 1 holds 1/60 s, less than one physics step of 0.02 s.
    EXPECT_EQ(Frame(1), (Lines{"zed:firstFrame", "amy:firstFrame", "zed:frame", "amy:frame", "zed:call",
                               "zed:lateFrame", "amy:lateFrame", "zed:interface", "amy:interface"}));
    EXPECT_EQ(Frame(2), (Lines{"zed:physicsStep", "amy:physicsStep", "zed:frame", "amy:frame", "zed:lateFrame",
                               "amy:lateFrame", "zed:interface", "amy:interface"}));
}

TEST_F(CoreHooks, AFrameNothingDrawsRunsEveryPhaseButTheInterfacePass) {
    AddRecorder("amy");
    engine.SetDrawView(nullptr);
    EXPECT_FALSE(engine.DrawsFrames());
    engine.StepFrames(2);
    EXPECT_EQ(Frame(2), (Lines{"amy:physicsStep", "amy:frame", "amy:lateFrame"}));

    // Drawn again, the pass comes back in the same frame as the view.
    int drawn = 0;
    engine.SetDrawView([&] {
        ++drawn;
        lines.push_back("view");
    });
    EXPECT_TRUE(engine.DrawsFrames());
    engine.StepFrames(1);
    EXPECT_EQ(Without(Frame(3), "physicsStep"), (Lines{"amy:frame", "amy:lateFrame", "amy:interface", "view"}));
    EXPECT_EQ(drawn, 1);
}

struct StepCase {
    double frameSeconds;
    int frames;
    int steps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.frames << " frames of " << c.frameSeconds << " s"; }

class CorePhysicsStepCount : public ::testing::TestWithParam<StepCase> {};

TEST_P(CorePhysicsStepCount, OneHookPerWholeStepOfGameTime) {
    const StepCase c = GetParam();
    Lines lines;
    EngineOptions options;
    options.fixedFrameSeconds = c.frameSeconds;
    Engine engine(options);
    engine.GetWorld().CreateObject("body").AddComponent<Recorder>(lines, "body");
    engine.StepFrames(c.frames);
    EXPECT_EQ(Count(lines, "body:physicsStep"), c.steps);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, CorePhysicsStepCount,
                         ::testing::Values(StepCase{1.0 / 60, 1, 0}, StepCase{1.0 / 60, 2, 1}, StepCase{1.0 / 60, 6, 5},
                                           StepCase{1.0 / 60, 60, 50}, StepCase{1.0 / 60, 600, 500},
                                           StepCase{0.02, 10, 10}, StepCase{1.0 / 30, 3, 5}, StepCase{0.05, 2, 5},
                                           StepCase{0.1, 1, 5}),
                         ::test::PrintedCaseName{});

TEST_F(CoreHooks, PhysicsStepsPerFrameAreCappedAndTheBacklogIsDropped) {
    Recorder& body = AddRecorder("body");
    (void)body;
    // 0.1 s of real time at scale 4 is 20 steps of game time; the cap lets 8 run.
    Time::SetTimeScale(4);
    engine.RunFrame(0.1);
    EXPECT_EQ(Count(lines, "body:physicsStep"), engine.Options().maxPhysicsStepsPerFrame);
    // The backlog is gone: a frame of exactly one step's worth runs exactly one step.
    Time::SetTimeScale(1);
    lines.clear();
    engine.RunFrame(0.02);
    EXPECT_EQ(Count(lines, "body:physicsStep"), 1);
}

// An object created during a frame is called from the next frame on, whatever phase created it,
// and it never gets a frame step before its first-frame hook.
class CoreCreatedDuringAFrame : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CoreCreatedDuringAFrame, StartsInTheNextFrame) {
    const std::string phase = GetParam();
    Recorder& maker = AddRecorder("maker");
    bool made = false;
    maker.on[phase] = [&](Recorder&) {
        if (made) return;
        made = true;
        AddRecorder("late");
    };
    lines.clear();
    engine.StepFrames(4);

    int createdIn = 0;
    for (int f = 1; f <= 4 && !createdIn; ++f)
        if (Count(Frame(f), "late:created")) createdIn = f;
    ASSERT_GT(createdIn, 0);
    const Lines here = Frame(createdIn);
    EXPECT_EQ(IndexOf(here, "late:enabled"), IndexOf(here, "late:created") + 1);
    for (const char* hook : {"firstFrame", "frame", "physicsStep", "lateFrame", "interface"})
        EXPECT_EQ(Count(here, std::string("late:") + hook), 0) << hook;

    const Lines next = Frame(createdIn + 1);
    ASSERT_EQ(Count(next, "late:firstFrame"), 1);
    EXPECT_LT(IndexOf(next, "late:firstFrame"), IndexOf(next, "late:frame"));
    // It joins the phases after the objects that existed before it.
    EXPECT_LT(IndexOf(next, "maker:frame"), IndexOf(next, "late:frame"));
    EXPECT_EQ(Count(lines, "late:firstFrame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Phases, CoreCreatedDuringAFrame,
                         ::testing::Values("firstFrame", "physicsStep", "frame", "lateFrame", "interface"),
                         ::test::PrintedCaseName{});

TEST_F(CoreHooks, ADisabledBehaviourIsCreatedButGetsNoOtherHookUntilEnabled) {
    Recorder& idle = AddDisabledRecorder("idle");
    EXPECT_EQ(lines, (Lines{"idle:created"}));
    engine.StepFrames(3);
    EXPECT_EQ(lines, (Lines{"idle:created", "--", "--", "--"}));

    lines.clear();
    idle.SetEnabled(true);
    EXPECT_EQ(lines, (Lines{"idle:enabled"}));
    engine.StepFrames(1);
    EXPECT_EQ(Without(Frame(1), "physicsStep"),
              (Lines{"idle:enabled", "idle:firstFrame", "idle:frame", "idle:lateFrame", "idle:interface"}));

    // Toggling again calls disabled / enabled each time, never a second first frame.
    lines.clear();
    idle.SetEnabled(false);
    engine.StepFrames(1);
    idle.SetEnabled(true);
    engine.StepFrames(1);
    EXPECT_EQ(Without(lines, "physicsStep"),
              (Lines{"idle:disabled", "--", "idle:enabled", "idle:frame", "idle:lateFrame", "idle:interface", "--"}));
}

TEST_F(CoreHooks, FirstFrameWaitsForEnablingEvenWhenDisabledBeforeItsFirstFrame) {
    Recorder& r = AddRecorder("r");
    r.SetEnabled(false);
    engine.StepFrames(2);
    EXPECT_EQ(Count(lines, "r:firstFrame"), 0);
    r.SetEnabled(true);
    engine.StepFrames(2);
    EXPECT_EQ(Count(lines, "r:firstFrame"), 1);
}

TEST_F(CoreHooks, ObjectsInactiveInTheSceneGetNoHooksUntilTheyAndTheirParentsAreActive) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    GameObject& grandchild = world.CreateObject("grandchild", &child);
    root.SetActive(false);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());

    // Not active in the scene: not even the created hook runs yet.
    grandchild.AddComponent<Recorder>(lines, "g");
    engine.StepFrames(2);
    EXPECT_EQ(lines, (Lines{"--", "--"}));

    lines.clear();
    root.SetActive(true);
    EXPECT_EQ(lines, (Lines{"g:created", "g:enabled"}));
    engine.StepFrames(1);
    EXPECT_EQ(Count(lines, "g:firstFrame"), 1);
    EXPECT_EQ(Count(lines, "g:frame"), 1);

    // A child that is inactive itself stays out when its parent comes and goes.
    lines.clear();
    child.SetActive(false);
    EXPECT_EQ(lines, (Lines{"g:disabled"}));
    root.SetActive(false);
    root.SetActive(true);
    engine.StepFrames(1);
    EXPECT_EQ(lines, (Lines{"g:disabled", "--"}));
    child.SetActive(true);
    EXPECT_EQ(lines.back(), "g:enabled");
}

TEST_F(CoreHooks, ApplicationPausedAndResumedReachActiveEnabledBehaviours) {
    AddRecorder("on");
    AddDisabledRecorder("off");
    lines.clear();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);  // no change, no hook
    engine.SetApplicationPaused(false);
    EXPECT_EQ(lines, (Lines{"on:paused", "on:resumed"}));
}

}  // namespace
}  // namespace eng::test
