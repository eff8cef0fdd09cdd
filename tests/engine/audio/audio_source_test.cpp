// Audio sources, the audio system and the static facade, inside a headless engine (null device)
// and with no engine at all.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace eng;

// Half a second of a quiet tone, registered as "beep".
void AddBeep() {
    AudioClip clip;
    clip.name = "beep";
    // 500 samples at 1000 per second last 0.5 s, the length that the step times in the tests below
    // are measured against.
    clip.sampleRate = 1000;
    clip.samples.assign(500, 0.25f);
    AudioClips::Add(std::move(clip));
}

// GoogleTest builds a new fixture, and so a new engine, for each test. The engine exists before
// SetUp registers the clip and is destroyed only after TearDown has cleared it.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddBeep();
        Log::BeginCapture();
        // Drops lines left from earlier, because one test counts the captured lines exactly.
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::EndCapture();
        AudioClips::Clear();
    }

    // The fields are set after AddComponent, when created hooks have already run outside a batch,
    // so a test of playOnCreated needs its own batch.
    AudioSource& MakeSource(std::string clip, bool loop = false) {
        AudioSource& s = engine.GetWorld().CreateObject("speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.loop = loop;
        return s;
    }
    // Counts sounds on the whole device, which reveals a layered or ownerless sound that IsPlaying
    // on one source cannot show.
    int Playing() { return engine.GetAudio().Device().PlayingCount(); }

    Engine engine;
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAndPlayRestartsIt) {
    AudioSource& s = MakeSource("beep");
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    engine.StepSeconds(0.3);
    // Restarting: the sound starts over on the same source instead of layering a second one.
    s.Play();
    EXPECT_EQ(Playing(), 1);
    engine.StepSeconds(0.3);
    EXPECT_TRUE(s.IsPlaying()) << "0.6 s after the first play, but only 0.3 s after the restart";
    // 0.3 + 0.25 = 0.55 s since the restart, just past the clip's 0.5 s.
    engine.StepSeconds(0.25);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAlsoWithTheGameClockPaused) {
    AudioSource& loop = MakeSource("beep", true);
    AudioSource& shot = MakeSource("beep");
    loop.Play();
    shot.Play();
    // A paused match (time scale 0) still hears its one-shots end: sound runs on real time.
    Time::SetTimeScale(0);
    // Two seconds is four clip lengths, so the loop must have wrapped while the one-shot ran out.
    engine.StepSeconds(2);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FALSE(shot.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
    // Stopping a source that is already silent must change nothing.
    loop.Stop();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioSourceTest, SourceFallsSilentWhenItsObjectGoesInactiveOrAway) {
    // Both sources loop, so silence can only come from what happens to their objects, not from the
    // clip ending.
    AudioSource& hidden = MakeSource("beep", true);
    AudioSource& doomed = MakeSource("beep", true);
    hidden.Play();
    doomed.Play();
    ASSERT_EQ(Playing(), 2);
    hidden.Owner().SetActive(false);
    EXPECT_FALSE(hidden.IsPlaying());
    engine.GetWorld().Destroy(&doomed.Owner());
    // The object may be gone after this step, so the check asks the device and leaves the doomed
    // reference alone.
    engine.StepFrames(1);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioSourceTest, PlayOnCreatedStartsWithTheScene) {
    World& world = engine.GetWorld();
    // The batch holds back the created hooks until EndBatch, so they see the clip and flags set
    // after AddComponent.
    world.BeginBatch();
    AudioSource& ambience = world.CreateObject("crowd").AddComponent<AudioSource>();
    ambience.clip = "beep";
    ambience.loop = true;
    ambience.playOnCreated = true;
    AudioSource& quiet = world.CreateObject("spare").AddComponent<AudioSource>();
    quiet.clip = "beep";
    EXPECT_FALSE(ambience.IsPlaying()) << "nothing plays before the scene is in place";
    world.EndBatch();
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST_F(AudioSourceTest, UnknownClipPlaysNothingAndIsNamedOnce) {
    AudioSource& s = MakeSource("no_such_sound");
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Playing(), 0);
    // An ASSERT, since the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0], "Audio: no clip named \"no_such_sound\"");
}

TEST_F(AudioSourceTest, ListenerVolumeThroughTheFacade) {
    // Volumes are clamped to 0..1: 7 reads back as 1 and -2 as 0, while 0.4 passes unchanged.
    struct Case {
        float set, read;
    } cases[] = {{0, 0}, {0.4f, 0.4f}, {7, 1}, {-2, 0}, {1, 1}};
    for (const Case& c : cases) {
        AudioListener::SetVolume(c.set);
        EXPECT_EQ(AudioListener::Volume(), c.read) << "set " << c.set;
        EXPECT_EQ(engine.GetAudio().ListenerVolume(), c.read);
    }
    // A muted listener keeps the logical state: sounds still start and end.
    AudioListener::SetVolume(0);
    AudioSource& s = MakeSource("beep");
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotAtAPoint) {
    Audio::PlayClipAtPoint("beep", {3, 0, 4});
    EXPECT_EQ(Playing(), 1);
    // No source is returned to ask, so the device count alone shows that the sound ended after its
    // 0.5 s.
    engine.StepSeconds(0.55);
    EXPECT_EQ(Playing(), 0);
    Audio::PlayClipAtPoint("missing", {});
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(Log::Contains("Audio: no clip named \"missing\""));
}

TEST_F(AudioSourceTest, PointSoundsFadeGentlyWithDistanceFromTheListener) {
    AudioSystem& audio = engine.GetAudio();
    EXPECT_EQ(audio.DistanceGain({500, 0, 0}), 1) << "no listener position yet: no fall-off";
    audio.SetListenerPosition({10, 0, 0});
    // Distances are 0, 20, 40, 80 and 5000. The gains fit 20 / distance held between 0.25 and 1:
    // 20 / 40 = 0.5, and 20 / 80 = 0.25 is already the floor.
    struct Case {
        Vec3 at;
        float gain;
    } cases[] = {{{10, 0, 0}, 1}, {{10, 0, 20}, 1}, {{50, 0, 0}, 0.5f}, {{10, 80, 0}, 0.25f}, {{10, 0, 5000}, 0.25f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(audio.DistanceGain(c.at), c.gain) << c.at.x << " " << c.at.y << " " << c.at.z;
}

// Components in a bare world (no engine, so no audio system): nothing sounds, nothing breaks.
TEST(AudioWithoutEngine, EverythingIsQuietAndSafe) {
    ASSERT_EQ(AudioSystem::Active(), nullptr);
    AddBeep();
    Log::BeginCapture();
    Log::ClearCaptured();
    AudioListener::SetVolume(0.2f);
    // With no system to hold it, the 0.2 is dropped and the volume reads as full.
    EXPECT_EQ(AudioListener::Volume(), 1);
    Audio::PlayClipAtPoint("beep", {});

    Scheduler scheduler;
    World world(scheduler);
    AudioSource& s = world.CreateObject("speaker").AddComponent<AudioSource>();
    s.clip = "beep";
    s.loop = true;
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.Stop();
    EXPECT_TRUE(Log::Captured().empty());
    // A wrong name is still reported, so a scene typo shows up in tests without sound.
    s.clip = "bepe";
    s.Play();
    EXPECT_TRUE(Log::Contains("Audio: no clip named \"bepe\""));
    // There is no fixture here, so the log capture and the shared clip list are put back by hand
    // for later tests.
    Log::EndCapture();
    AudioClips::Clear();
}

TEST(AudioWithoutEngine, EachEngineBringsItsOwnActiveSystem) {
    {
        Engine outer;
        EXPECT_EQ(AudioSystem::Active(), &outer.GetAudio());
        {
            // The newest engine takes over as active, and its destruction hands the role back to
            // the one before. The nested scopes make them end in reverse order.
            Engine inner;
            EXPECT_EQ(AudioSystem::Active(), &inner.GetAudio());
        }
        EXPECT_EQ(AudioSystem::Active(), &outer.GetAudio());
    }
    EXPECT_EQ(AudioSystem::Active(), nullptr);
}

}  // namespace
