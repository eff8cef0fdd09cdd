// A match as a player hears it: the sound of its first twelve seconds, kick-off whistle over the
// crowd included, recorded from the real output and checked for clipping.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "support/DiskAudio.h"
#include "support/Harness.h"
#include "tools/autopilot/Autopilot.h"

namespace {

constexpr double RecordSeconds = 12;
constexpr int FramesPerSecond = 60;

TEST(MatchSound, TheFirstSecondsOfAMatchReachTheOutputWithoutClipping) {
    test::DiskAudio disk("match_sound");
    {
        test::Harness h;
        ASSERT_TRUE(h.Engine().GetAudio().Device().Open(true));
        ASSERT_NO_FATAL_FAILURE(h.LoadScene("MatchScene"));
        Autopilot pilot(h.Engine(), 3);
        h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
        // Frames paced to the clock: the output drains in real time, so sounds started a second
        // apart in the game must also start a second apart there.
        const auto start = std::chrono::steady_clock::now();
        const int frames = static_cast<int>(RecordSeconds * FramesPerSecond);
        for (int frame = 1; frame <= frames; ++frame) {
            h.Step();
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * frame / FramesPerSecond));
        }
        EXPECT_GE(pilot.KickOffs(), 1) << "the kick-off, and its whistle, came in time";
    }
    const std::vector<float> out = disk.Samples();
    // The disk driver drains in real time on its own thread; on a busy machine (a sanitizer build
    // beside other jobs) it falls a little behind, so only most of the time is asked for.
    ASSERT_GE(out.size(), static_cast<size_t>(RecordSeconds / 2 * 44100 * 2));
    EXPECT_EQ(test::DiskAudio::AtFullScale(out), 0u);
    // The whistle was really heard: the loudest moment sits close under full scale.
    EXPECT_GT(test::DiskAudio::Peak(out), 0.6f);
}

}  // namespace
