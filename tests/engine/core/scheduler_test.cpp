// Timed sequences and delayed calls: when they resume, what stops them and what does not.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// Starts timed sequences and delayed calls on components, steps whole frames and checks the frame
// in which each one goes on. The coroutines write notes through the recorder or store a frame
// number; At adds the current frame to a note, so an early or late resume changes the text and the
// exact match fails. Frames are 1/60 s of game time, and due work runs between the frame hook and
// the late frame. The later tests destroy, deactivate or disable the owner while something is
// still waiting and check what survives.
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); }

// Coroutines take their arguments by value into the frame; the recorder outlives them because a
// sequence stops with its owner's object.
Sequence WaitThenNote(Recorder* r, float seconds, std::string name) {
    r->Note(name + ":begin");
    co_await WaitSeconds{seconds};
    r->Note(name + ":" + At("resumed"));
}

// Started between frames 1 and 2 with times = 3, it notes in frames 2, 3 and 4, then ends.
Sequence EveryFrame(Recorder* r, int times) {
    for (int i = 0; i < times; ++i) {
        co_await WaitFrame{};
        r->Note(At("tick"));
    }
}

// The condition captures three pointers: too big for std::function to keep inline, so a
// co_await temporary that owned it would be freed twice (see WaitUntil).
Sequence WaitFor(Recorder* r, const bool* flag, int* polls) {
    co_await WaitUntil{[r, flag, polls] {
        ++*polls;
        return *flag && r->IsAlive();
    }};
    r->Note(At("until"));
}

Sequence NoteResumeFrame(int* frame, float seconds) {
    co_await WaitSeconds{seconds};
    *frame = static_cast<int>(Time::FrameCount());
}

class CoreSequence : public EngineTest {};
class CoreDelayedCall : public EngineTest {};

// One row: a wait of so many seconds begun in the frame hook of startFrame must end in
// resumeFrame. At 60 frames a second 0.5 s is 30 frames, so a start in frame 1 gives 31.
struct WaitCase {
    int startFrame;
    float seconds;
    int resumeFrame;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WaitCase.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << "frame " << c.startFrame << " plus " << c.seconds << " s"; }

class CoreWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// Both resume in phase 5 of the first frame whose game time has reached start + seconds; started
// in the frame hook of frame k, the start is frame k's time.
TEST_P(CoreWaits, WaitSecondsAndDelayedCallsResumeInTheFirstFrameThatReachesTheirTime) {
    const WaitCase c = GetParam();
    Recorder& r = AddRecorder("r");
    int sequenceFrame = 0, callFrame = 0;
    r.on["frame"] = [&](Recorder& self) {
        if (Time::FrameCount() != static_cast<uint64_t>(c.startFrame)) return;
        self.StartSequence(NoteResumeFrame(&sequenceFrame, c.seconds));
        self.CallLater("call", c.seconds, [&] { callFrame = static_cast<int>(Time::FrameCount()); });
    };
    // Five frames more than needed, so a late resume is reported with its own frame number and not
    // as 0.
    engine.StepFrames(c.resumeFrame + 5);
    EXPECT_EQ(sequenceFrame, c.resumeFrame);
    EXPECT_EQ(callFrame, c.resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, CoreWaits,
                         ::testing::Values(WaitCase{1, 0.0f, 1}, WaitCase{1, 1.0f / 60, 2}, WaitCase{1, 0.01f, 2},
                                           WaitCase{1, 0.017f, 3}, WaitCase{1, 0.02f, 3}, WaitCase{1, 0.3f, 19},
                                           WaitCase{1, 0.5f, 31}, WaitCase{10, 1.0f, 70}, WaitCase{5, 2.0f, 125},
                                           WaitCase{3, 0.05f, 6}),
                         ::test::PrintedCaseName{});

TEST_F(CoreSequence, StartingRunsAtOnceUpToTheFirstWait) {
    Recorder& r = AddRecorder("r");
    r.on["frame"] = [](Recorder& self) {
        if (Time::FrameCount() == 1) self.StartSequence(WaitThenNote(&self, 0.1f, "s"));
    };
    lines.clear();
    engine.StepFrames(1);
    // The recorder writes its frame line before running the hook, so a begin note right behind it
    // shows that the body ran within StartSequence.
    EXPECT_EQ(IndexOf(lines, "r:s:begin"), IndexOf(lines, "r:frame") + 1);
}

TEST_F(CoreSequence, WaitFrameResumesInPhaseFiveOfTheNextFrame) {
    Recorder& r = AddRecorder("r");
    engine.StepFrames(1);
    r.StartSequence(EveryFrame(&r, 3));
    lines.clear();
    engine.StepFrames(4);
    EXPECT_EQ(Only(lines, "tick@2"), Lines{"r:tick@2"});
    EXPECT_EQ(Without(Frame(1), "physicsStep"), (Lines{"r:frame", "r:tick@2", "r:lateFrame", "r:interface"}));
    EXPECT_EQ(Count(lines, "r:tick@3"), 1);
    EXPECT_EQ(Count(lines, "r:tick@4"), 1);
    EXPECT_EQ(Count(lines, "r:tick@5"), 0);
}

TEST_F(CoreSequence, WaitUntilResumesInTheFirstLaterFrameWhereItHolds) {
    Recorder& r = AddRecorder("r");
    bool flag = false, already = true;
    int polls = 0, alreadyPolls = 0;
    r.on["frame"] = [&](Recorder&) {
        if (Time::FrameCount() == 4) flag = true;
    };
    r.StartSequence(WaitFor(&r, &flag, &polls));
    engine.StepFrames(2);
    // Already true when started: still waits for the next frame.
    r.StartSequence(WaitFor(&r, &already, &alreadyPolls));
    engine.StepFrames(4);
    // Set in frame 4's frame hook, seen in frame 4's phase 5; asked once a frame until then.
    EXPECT_EQ(Only(lines, "until@4"), Lines{"r:until@4"});
    // Started before frame 1, it is asked in frames 1, 2, 3 and 4. The other starts after frame 2
    // and is asked once, in frame 3; a check at the start would add one to either count.
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(Only(lines, "until@3"), Lines{"r:until@3"});
    EXPECT_EQ(alreadyPolls, 1);
}

TEST_F(CoreSequence, SeveralRunAtOnceAndThoseDueTogetherResumeInStartOrder) {
    Recorder& r = AddRecorder("r");
    Recorder& other = AddRecorder("other");
    r.StartSequence(WaitThenNote(&r, 0.1f, "slow1"));
    r.StartSequence(WaitThenNote(&r, 0.05f, "fast"));
    // Placed between the two slow ones of r: start order holds across owners, not owner by owner.
    // All three wait 0.1 s from time 0, which is 6 frames; 0.05 s is 3.
    other.StartSequence(WaitThenNote(&other, 0.1f, "elsewhere"));
    r.StartSequence(WaitThenNote(&r, 0.1f, "slow2"));
    engine.StepFrames(8);
    Lines resumed;
    for (const auto& l : lines)
        if (l.find("resumed") != std::string::npos) resumed.push_back(l);
    EXPECT_EQ(resumed,
              (Lines{"r:fast:resumed@3", "r:slow1:resumed@6", "other:elsewhere:resumed@6", "r:slow2:resumed@6"}));
}

// What happens to a sequence waiting 0.1 s when something is done to its owner in frame 2.
struct StopCase {
    const char* name;
    void (*act)(Recorder&, World&);
    bool resumes;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class CoreSequenceStop : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CoreSequenceStop, StopsWithItsObjectNotWithItsBehaviour) {
    const StopCase c = GetParam();
    // The parent gives the two parent cases something to act on: they must reach the sequence
    // through the hierarchy.
    GameObject& parent = world.CreateObject("parent");
    Recorder& r = AddRecorder("r", &parent);
    r.StartSequence(WaitThenNote(&r, 0.1f, "s"));
    engine.StepFrames(2);
    c.act(r, world);
    engine.StepFrames(30);
    EXPECT_EQ(Count(lines, "r:s:resumed@6"), c.resumes ? 1 : 0);
}

// Destroying the component alone stops its sequence too, though the object lives on. Only
// disabling lets it resume: the enabled flag does not hold a sequence back.
INSTANTIATE_TEST_SUITE_P(
    Owners, CoreSequenceStop,
    ::testing::Values(StopCase{"DestroyObject", [](Recorder& r, World& w) { w.Destroy(&r.Owner()); }, false},
                      StopCase{"DestroyParent",
                               [](Recorder& r, World& w) { w.Destroy(&r.Owner().transform.Parent()->Owner()); }, false},
                      StopCase{"DestroyBehaviour", [](Recorder& r, World& w) { w.Destroy(&r); }, false},
                      StopCase{"Deactivate", [](Recorder& r, World&) { r.Owner().SetActive(false); }, false},
                      // Coming back into the scene does not restart what was stopped.
                      StopCase{"DeactivateAndBack",
                               [](Recorder& r, World&) {
                                   // No frame runs between the two calls, so the stop has to
                                   // happen in SetActive(false) itself.
                                   r.Owner().SetActive(false);
                                   r.Owner().SetActive(true);
                               },
                               false},
                      StopCase{"DeactivateParent",
                               [](Recorder& r, World&) { r.Owner().transform.Parent()->Owner().SetActive(false); },
                               false},
                      StopCase{"DisableBehaviour", [](Recorder& r, World&) { r.SetEnabled(false); }, true},
                      StopCase{"StopAll", [](Recorder& r, World&) { r.StopAllSequences(); }, false}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

TEST_F(CoreSequence, StopByIdStopsOnlyThatOne) {
    Recorder& r = AddRecorder("r");
    SequenceId a = r.StartSequence(WaitThenNote(&r, 0.1f, "a"));
    r.StartSequence(WaitThenNote(&r, 0.1f, "b"));
    EXPECT_NE(a, 0u);
    r.StopSequence(a);
    engine.StepFrames(10);
    EXPECT_EQ(Count(lines, "r:a:resumed@6"), 0);
    EXPECT_EQ(Count(lines, "r:b:resumed@6"), 1);
}

// Sets its flag when the coroutine frame holding it is destroyed, which shows that a stopped
// sequence is not left allocated.
struct FrameGuard {
    bool* gone;
    ~FrameGuard() { *gone = true; }
};

Sequence DestroyOwnObject(Recorder* r, World* w, bool* localsGone) {
    FrameGuard guard{localsGone};
    co_await WaitFrame{};
    w->Destroy(&r->Owner());
    // The object's memory stays until the sweep, so the rest of this step is safe.
    r->Note("afterDestroy");
    // The owner is marked by now, so this wait is not resumed; the frame is dropped while
    // suspended and the guard's destructor runs.
    co_await WaitFrame{};
    r->Note("never");
}

// Ends in the same step that marked its owner, so finishing and being stopped fall together.
Sequence DestroyOwnObjectAndEnd(Recorder* r, World* w) {
    co_await WaitFrame{};
    w->Destroy(&r->Owner());
    r->Note("ending");
}

// Marks its owner before the first wait, while StartSequence is still running; the wait that
// follows must not stay in the queue.
Sequence DestroyOwnObjectAtOnce(Recorder* r, World* w) {
    w->Destroy(&r->Owner());
    r->Note("destroyedAtStart");
    co_await WaitSeconds{0.1f};
    r->Note("never");
}

TEST_F(CoreSequence, ASequenceMayDestroyItsOwnObjectMidRun) {
    Recorder& a = AddRecorder("a");
    Recorder& b = AddRecorder("b");
    Recorder& c = AddRecorder("c");
    bool aFreed = false, bFreed = false, cFreed = false, localsGone = false;
    a.freed = &aFreed;
    b.freed = &bFreed;
    c.freed = &cFreed;
    a.StartSequence(DestroyOwnObject(&a, &world, &localsGone));
    b.StartSequence(DestroyOwnObjectAndEnd(&b, &world));
    c.StartSequence(DestroyOwnObjectAtOnce(&c, &world));
    EXPECT_EQ(Count(lines, "c:destroyedAtStart"), 1);
    engine.StepFrames(10);
    EXPECT_TRUE(aFreed && bFreed && cFreed);
    EXPECT_TRUE(localsGone);
    EXPECT_EQ(Count(lines, "a:afterDestroy"), 1);
    EXPECT_EQ(Count(lines, "b:ending"), 1);
    EXPECT_EQ(Count(lines, "a:never") + Count(lines, "c:never"), 0);
    // The order is that of the marks, not of creation: c was marked before frame 1, a and b in its
    // phase 5. All three go in that frame's sweep.
    EXPECT_EQ(Only(lines, "destroyed"), (Lines{"c:destroyed", "a:destroyed", "b:destroyed"}));
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(CoreDelayedCall, DestructionDropsTheCallsOfWhatWasDestroyed) {
    Recorder& doomed = AddRecorder("doomed");
    Recorder& sibling = doomed.Owner().AddComponent<Recorder>(lines, "sibling");
    Recorder& lonely = AddRecorder("lonely");
    Recorder& survivor = lonely.Owner().AddComponent<Recorder>(lines, "survivor");
    // r is captured by value: the loop variable is gone when the call runs in frame 6.
    for (Recorder* r : {&doomed, &sibling, &lonely, &survivor}) r->CallLater("go", 0.1f, [r] { r->Note("go"); });
    engine.StepFrames(2);
    world.Destroy(&doomed.Owner());
    // Only the component goes here; survivor sits on the same object and keeps its call.
    world.Destroy(&lonely);
    engine.StepFrames(10);
    EXPECT_EQ(Only(lines, "go"), Lines{"survivor:go"});
}

TEST_F(CoreDelayedCall, CancelByNameDropsEveryPendingCallOfThatName) {
    Recorder& r = AddRecorder("r");
    Recorder& other = AddRecorder("other");
    r.CallLater("blink", 0.05f, [&] { r.Note("blink1"); });
    r.CallLater("blink", 0.2f, [&] { r.Note("blink2"); });
    r.CallLater("fade", 0.1f, [&] { r.Note("fade"); });
    // The same name on another component: names belong to the component, so r's cancel leaves this
    // call alone.
    other.CallLater("blink", 0.1f, [&] { other.Note("blink"); });
    EXPECT_TRUE(r.IsCallPending("blink"));
    r.CancelCalls("blink");
    EXPECT_FALSE(r.IsCallPending("blink"));
    EXPECT_TRUE(r.IsCallPending("fade"));
    engine.StepFrames(20);
    EXPECT_EQ(Count(lines, "r:blink1") + Count(lines, "r:blink2"), 0);
    EXPECT_EQ(Count(lines, "r:fade"), 1);
    EXPECT_EQ(Count(lines, "other:blink"), 1);
    EXPECT_FALSE(r.IsCallPending("fade"));
}

TEST_F(CoreDelayedCall, RunsWhileTheBehaviourIsDisabled) {
    Recorder& r = AddRecorder("r");
    r.CallLater("wake", 0.1f, [&] { r.Note("wake"); });
    r.SetEnabled(false);
    engine.StepFrames(10);
    EXPECT_EQ(Count(lines, "r:wake"), 1);
    EXPECT_EQ(Count(lines, "r:frame"), 0);
}

TEST_F(CoreDelayedCall, ACallMayScheduleItselfAgain) {
    Recorder& r = AddRecorder("r");
    std::function<void()> tick = [&] {
        r.Note(At("tick"));
        // The runs in frames 3, 6 and 9 each schedule the next, 3 frames on; the run in frame 12
        // fails the check and ends the chain.
        if (Time::FrameCount() < 10) r.CallLater("tick", 0.05f, tick);
    };
    r.CallLater("tick", 0.05f, tick);
    engine.StepFrames(20);
    EXPECT_EQ(Only(lines, "tick@3"), Lines{"r:tick@3"});
    EXPECT_EQ(Count(lines, "r:tick@6"), 1);
    EXPECT_EQ(Count(lines, "r:tick@9"), 1);
    EXPECT_EQ(Count(lines, "r:tick@12"), 1);
    EXPECT_EQ(Count(lines, "r:tick@15"), 0);
    EXPECT_FALSE(r.IsCallPending("tick"));
}

class Pinger : public Behaviour {
public:
    int pings = 0;
    void Ping() { ++pings; }
};

TEST_F(CoreDelayedCall, ByOperationNameCallsTheRegisteredOperation) {
    ComponentRegistry::Register<Pinger>("Pinger").Operation("Ping", &Pinger::Ping);
    Pinger& p = world.CreateObject("p").AddComponent<Pinger>();
    Log::BeginCapture();
    p.CallLater("Ping", 0.1f);
    // Not registered, so it has to end in a logged error without disturbing the Ping beside it.
    p.CallLater("Pong", 0.1f);
    engine.StepFrames(10);
    Log::EndCapture();
    EXPECT_EQ(p.pings, 1);
    EXPECT_TRUE(Log::ContainsError("CallLater: Pinger has no operation Pong"));
}

}  // namespace
}  // namespace eng::test
