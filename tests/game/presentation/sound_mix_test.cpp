// The game's sounds mixed together: however many of the bank's clips sound at once, what reaches
// the output stays under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"
#include "game/presentation/SoundBank.h"
#include "support/DiskAudio.h"

using namespace game;

namespace {

using eng::AudioClip;
using eng::AudioClips;

constexpr int OutputRate = 44100;

// The clip at the output's rate (straight lines between its samples).
std::vector<float> AtOutputRate(const AudioClip& clip) {
    const double step = static_cast<double>(clip.sampleRate) / OutputRate;
    std::vector<float> out(static_cast<size_t>(static_cast<double>(clip.samples.size()) / step));
    for (size_t i = 0; i < out.size(); ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t k = static_cast<size_t>(at);
        const float f = static_cast<float>(at - static_cast<double>(k));
        const float a = clip.samples[k], b = k + 1 < clip.samples.size() ? clip.samples[k + 1] : a;
        out[i] = a + (b - a) * f;
    }
    return out;
}

size_t PeakIndex(const std::vector<float>& s) {
    return static_cast<size_t>(
        std::max_element(s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }) - s.begin());
}

class SoundMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameSounds(); }
    static void TearDownTestSuite() { AudioClips::Clear(); }
};

TEST_F(SoundMix, EveryClipOfTheBankAtOnceWithTheirPeaksTogetherStaysUnderFullScale) {
    // The worst the game can do with its clips: all of them at full volume, started so that
    // their loudest samples land on the same instant.
    std::vector<std::vector<float>> clips;
    size_t latest = 0;
    for (std::string_view name : GameSoundNames) {
        const AudioClip* clip = AudioClips::Find(name);
        ASSERT_NE(clip, nullptr) << name;
        clips.push_back(AtOutputRate(*clip));
        latest = std::max(latest, PeakIndex(clips.back()));
    }
    std::vector<float> mono(latest + OutputRate, 0.0f);
    for (const std::vector<float>& c : clips) {
        const size_t start = latest - PeakIndex(c);
        for (size_t i = 0; i < c.size() && start + i < mono.size(); ++i) mono[start + i] += c[i];
    }
    std::vector<float> mix;
    for (float v : mono) mix.insert(mix.end(), {v, v});
    ASSERT_GT(test::DiskAudio::Peak(mix), 2.0f) << "together they go far over full scale";

    eng::PeakLimiter limiter(OutputRate, 2);
    limiter.Process(mix.data(), mix.size() / 2);
    EXPECT_EQ(test::DiskAudio::AtFullScale(mix), 0u);
    EXPECT_LE(test::DiskAudio::Peak(mix), eng::PeakLimiter::DefaultCeiling);
}

TEST_F(SoundMix, EveryClipOfTheBankStartedTogetherThroughTheDeviceStaysUnderFullScale) {
    test::DiskAudio disk("sound_mix");
    {
        eng::AudioDevice device;
        ASSERT_TRUE(device.Open(true));
        for (std::string_view name : GameSoundNames)
            ASSERT_NE(device.Play(*AudioClips::Find(name), 1, false), 0u) << name;
        // The loudest second: every clip starts inside it.
        for (int i = 0; i < 120; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            device.Update(0.01);
        }
        device.Close();
    }
    const std::vector<float> out = disk.Samples();
    ASSERT_GE(out.size(), static_cast<size_t>(OutputRate)) << "at least half a second of stereo frames";
    EXPECT_EQ(test::DiskAudio::AtFullScale(out), 0u);
    // Loud all the same: turned down to just under the ceiling, not to a whisper.
    EXPECT_GT(test::DiskAudio::Peak(out), 0.85f);
    EXPECT_LE(test::DiskAudio::Peak(out), eng::PeakLimiter::DefaultCeiling);
}

}  // namespace
