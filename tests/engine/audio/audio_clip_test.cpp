// The clip library's clips made by a function: made once, by the background thread or at the
// first lookup, whichever comes first, under the name they were registered with; a clip added
// over one still to be made wins; and clearing waits for the thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace eng::test {
namespace {

AudioClip Tone(const char* name, size_t length, float level) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 1000;
    clip.samples.assign(length, level);
    return clip;
}

class AudioClipMakers : public ::testing::Test {
protected:
    void TearDown() override { AudioClips::Clear(); }
    // Counted from the thread that makes them, whichever it is.
    std::atomic<int> made{0};
};

TEST_F(AudioClipMakers, AClipIsMadeOnceAtItsFirstLookupUnderItsOwnName) {
    AudioClips::AddMaker("beep", [this] {
        ++made;
        return Tone("whatever", 300, 0.5f);
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(AudioClips::Names(), std::vector<std::string>{"beep"});
    const AudioClip* clip = AudioClips::Find("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->samples.size(), 300u);
    EXPECT_EQ(AudioClips::Find("beep"), clip);
    EXPECT_EQ(made, 1);

    // Made again under the same name, the clip keeps its address and takes the new contents.
    AudioClips::AddMaker("beep", [] { return Tone("beep", 40, 0.1f); });
    EXPECT_EQ(AudioClips::Find("beep"), clip);
    EXPECT_EQ(clip->samples.size(), 40u);
}

TEST_F(AudioClipMakers, TheBackgroundThreadMakesEveryClipOnceAndLookupsWaitForIt) {
    constexpr int Clips = 6;
    for (int i = 0; i < Clips; ++i)
        AudioClips::AddMaker("tone" + std::to_string(i), [this, i] {
            // Slow enough that some lookups come while the thread is at work.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++made;
            return Tone("tone", static_cast<size_t>(100 * (i + 1)), 0.25f);
        });
    AudioClips::MakePendingInBackground();
    // From the last (which the thread comes to last, so most likely made here) to the first.
    for (int i = Clips - 1; i >= 0; --i) {
        const AudioClip* clip = AudioClips::Find("tone" + std::to_string(i));
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_EQ(clip->samples.size(), static_cast<size_t>(100 * (i + 1))) << i;
        EXPECT_EQ(clip->name, "tone" + std::to_string(i));
    }
    EXPECT_EQ(made, Clips);
}

TEST_F(AudioClipMakers, AClipAddedOverOneStillToBeMadeWinsAndTheMakerNeverRuns) {
    AudioClips::AddMaker("whistle", [this] {
        ++made;
        return Tone("whistle", 10, 1);
    });
    AudioClips::Add(Tone("whistle", 20, 0.5f));
    AudioClips::MakePendingInBackground();
    ASSERT_NE(AudioClips::Find("whistle"), nullptr);
    EXPECT_EQ(AudioClips::Find("whistle")->samples.size(), 20u);
    AudioClips::Clear();
    EXPECT_EQ(made, 0);
}

TEST_F(AudioClipMakers, ClearingWaitsForTheThreadAndDropsEverything) {
    for (const char* name : {"a", "b", "c"})
        AudioClips::AddMaker(name, [this, name] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ++made;
            return Tone(name, 10, 0.5f);
        });
    AudioClips::MakePendingInBackground();
    AudioClips::Clear();
    // The clip the thread was on is finished, the rest are never made.
    EXPECT_LE(made, 1);
    EXPECT_EQ(AudioClips::Find("a"), nullptr);
    EXPECT_TRUE(AudioClips::Names().empty());
}

TEST_F(AudioClipMakers, AMakerThatLooksUpItsOwnClipFindsNothing) {
    bool sawItself = true;
    AudioClips::AddMaker("echo", [&] {
        sawItself = AudioClips::Find("echo") != nullptr;
        return Tone("echo", 5, 0.5f);
    });
    ASSERT_NE(AudioClips::Find("echo"), nullptr);
    EXPECT_FALSE(sawItself);
}

}  // namespace
}  // namespace eng::test
