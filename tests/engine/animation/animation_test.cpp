// Animation clips as the rules see them: which clip plays, its normalised time and speed, the
// wrap modes, the queue, and phase 6's advance by scaled frame time. Also the parameter store.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// Gives each test one object whose four clips cover the three wrap modes, so a test starts clips
// by name, steps the engine and reads their states back.
class CoreAnimation : public EngineTest {
protected:
    // The kick and the fall last equally long, so their different endings come from the wrap mode
    // alone.
    CoreAnimation() {
        anim.AddClip({"run", 1.0f, WrapMode::Loop});
        anim.AddClip({"kick", 0.5f, WrapMode::Once});
        anim.AddClip({"fall", 0.5f, WrapMode::ClampForever});
        anim.AddClip({"idle", 2.0f, WrapMode::Loop});
    }
    // Frames of 1/60 s for `seconds` of game time.
    void Run(double seconds) { engine.StepSeconds(seconds); }

    // Created before the constructor body runs, which needs it to add the clips.
    Animation& anim = world.CreateObject("body").AddComponent<Animation>();
};

// Half a second into the 2-second idle is 0.5 / 2 = 0.25 normalised. The switch to the run before
// the second replay matters: playing a clip that is still playing would not rewind it.
TEST_F(CoreAnimation, PlayStopsEveryOtherClipAndStartsFromZero) {
    anim.Play("run");
    Run(0.25);
    anim.Play("idle");
    EXPECT_FALSE(anim.IsPlaying("run"));
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_EQ(anim.State("idle")->time, 0.0f);
    Run(0.5);
    EXPECT_NEAR(anim.State("idle")->NormalizedTime(), 0.25f, 1e-4f);
    // Replaying it from elsewhere starts it again from 0.
    anim.Play("run");
    anim.Play("idle");
    EXPECT_EQ(anim.State("idle")->time, 0.0f);
}

// A restart would show as a time of 0 instead of 0.25.
TEST_F(CoreAnimation, PlayingAClipThatAlreadyPlaysChangesNothing) {
    anim.Play("run");
    Run(0.25);
    anim.Play("run");
    EXPECT_TRUE(anim.IsPlaying("run"));
    EXPECT_NEAR(anim.State("run")->time, 0.25f, 1e-4f);
}

// After 1.25 s the 1-second loop has wrapped to 0.25. The kick is past its 0.5 s after 0.4 + 0.2,
// no longer plays, yet still reads 1 rather than 0. The fall reads 1 too but counts as playing
// long after its end.
TEST_F(CoreAnimation, WrapModesLoopStopAtTheEndOrHoldTheLastPose) {
    anim.Play("run");
    Run(1.25);
    EXPECT_TRUE(anim.IsPlaying("run"));
    EXPECT_NEAR(anim.State("run")->NormalizedTime(), 0.25f, 1e-3f);

    anim.Play("kick");
    Run(0.4);
    EXPECT_TRUE(anim.IsPlaying("kick"));
    Run(0.2);
    EXPECT_FALSE(anim.IsPlaying("kick"));
    EXPECT_FALSE(anim.IsPlayingAny());
    EXPECT_FLOAT_EQ(anim.State("kick")->NormalizedTime(), 1.0f);

    anim.Play("fall");
    Run(2.0);
    EXPECT_TRUE(anim.IsPlaying("fall"));
    EXPECT_FLOAT_EQ(anim.State("fall")->NormalizedTime(), 1.0f);
}

// The kick has 0.1 s left at the first check and ends within the next 0.2 s, when the run takes
// over.
TEST_F(CoreAnimation, AQueuedClipPlaysWhenTheCurrentOnesEnd) {
    anim.Play("kick");
    anim.Queue("run");
    EXPECT_FALSE(anim.IsPlaying("run"));
    Run(0.4);
    EXPECT_TRUE(anim.IsPlaying("kick"));
    Run(0.2);
    EXPECT_TRUE(anim.IsPlaying("run"));
    EXPECT_FALSE(anim.IsPlaying("kick"));
    // With nothing playing, a queued clip starts at once; a missing one is ignored.
    anim.Stop();
    anim.Queue("nothing");
    EXPECT_FALSE(anim.IsPlayingAny());
    anim.Queue("idle");
    EXPECT_TRUE(anim.IsPlaying("idle"));
}

TEST_F(CoreAnimation, PlayDropsWhatWasQueued) {
    anim.Play("kick");
    anim.Queue("idle");
    anim.Play("fall");
    // A clamped fall would play for ever and never give a queued clip its turn. Ending after 0.5
    // s, it would let a surviving idle start, and that loop would still be playing at the check.
    anim.State("fall")->wrap = WrapMode::Once;
    Run(1.0);
    EXPECT_FALSE(anim.IsPlayingAny());
}

TEST_F(CoreAnimation, NormalisedTimeAndSpeedAreSettable) {
    anim.Play("idle");
    AnimationState* idle = anim.State("idle");
    // Half of the 2-second clip is 1 s.
    idle->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(idle->time, 1.0f);
    // A behaviour holds a clip at 0 with speed 0.
    idle->SetNormalizedTime(0);
    idle->speed = 0;
    Run(1.0);
    EXPECT_EQ(idle->NormalizedTime(), 0.0f);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    // From 0, half a second at double speed comes to 1 s.
    idle->speed = 2;
    Run(0.5);
    EXPECT_NEAR(idle->time, 1.0f, 1e-4f);
}

// The unknown name must not stop the run that is already playing.
TEST_F(CoreAnimation, AMissingClipNameDoesNothing) {
    anim.Play("run");
    anim.Play("dance");
    EXPECT_TRUE(anim.IsPlaying("run"));
    EXPECT_FALSE(anim.IsPlaying("dance"));
    EXPECT_EQ(anim.State("dance"), nullptr);
    anim.Stop();
    EXPECT_FALSE(anim.IsPlayingAny());
}

TEST_F(CoreAnimation, ClipsAdvanceByScaledFrameTimeOnlyOnObjectsInTheScene) {
    anim.Play("idle");
    // The steps count unscaled time, so the frames still run at scale 0; at 0.5, one second of
    // them moves the clip by 0.5 s.
    Time::SetTimeScale(0);
    Run(1.0);
    EXPECT_EQ(anim.State("idle")->time, 0.0f);
    Time::SetTimeScale(0.5f);
    Run(1.0);
    EXPECT_NEAR(anim.State("idle")->time, 0.5f, 1e-4f);
    // Back at full scale, only the inactive object can explain a clip that stands still.
    Time::SetTimeScale(1);
    anim.Owner().SetActive(false);
    Run(1.0);
    EXPECT_NEAR(anim.State("idle")->time, 0.5f, 1e-4f);
}

TEST_F(CoreAnimation, AClipPlayedInAFrameHookHasAdvancedByTheLateFrame) {
    Recorder& r = AddRecorder("r");
    // Stays -1 if the late hook never runs.
    float seenInLate = -1;
    r.on["frame"] = [&](Recorder&) { anim.Play("idle"); };
    r.on["lateFrame"] = [&](Recorder&) { seenInLate = anim.State("idle")->time; };
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(seenInLate, 1.0f / 60);
}

// The fields are set after the component is added and no frame is stepped, so the first query must
// already see the set and its start clip.
TEST(CoreClipLibrary, AnObjectReadsItsClipSetAndStartClip) {
    Engine engine;
    ClipLibrary::Define("keeper", {{"save", 0.8f, WrapMode::Once}, {"stand", 1.0f, WrapMode::Loop}});
    Animation& anim = engine.GetWorld().CreateObject("keeper").AddComponent<Animation>();
    anim.clipSet = "keeper";
    anim.startClip = "stand";
    EXPECT_TRUE(anim.IsPlaying("stand"));
    ASSERT_NE(anim.State("save"), nullptr);
    EXPECT_FLOAT_EQ(anim.State("save")->length, 0.8f);
    EXPECT_EQ(anim.State("save")->wrap, WrapMode::Once);
    // The library is shared by the whole process, so the set would otherwise outlast this test.
    ClipLibrary::Clear();
}

// A parameter never set reads 0, and names differing only in case are separate.
TEST(CoreAnimator, FloatParametersAreSetAndReadByName) {
    Engine engine;
    Animator& a = engine.GetWorld().CreateObject("a").AddComponent<Animator>();
    EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
    a.SetFloat("Speed", 3.5f);
    a.SetFloat("speed", -1);
    EXPECT_EQ(a.GetFloat("Speed"), 3.5f);
    EXPECT_EQ(a.GetFloat("speed"), -1.0f);
}

}  // namespace
}  // namespace eng::test
