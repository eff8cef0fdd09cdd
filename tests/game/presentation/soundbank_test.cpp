// The synthesised sound bank: every clip is there, in range, at a sane level, repeatable, and the
// loops have no seam.
#include "game/presentation/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace game;

namespace {

using eng::AudioClip;
using eng::AudioClips;

class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameSounds(); }
    static void TearDownTestSuite() { AudioClips::Clear(); }

    static const AudioClip& Clip(std::string_view name) {
        const AudioClip* c = AudioClips::Find(name);
        EXPECT_NE(c, nullptr) << name;
        static const AudioClip empty;
        return c ? *c : empty;
    }
    static float Peak(const AudioClip& c) {
        float peak = 0;
        for (float v : c.samples) peak = std::max(peak, std::fabs(v));
        return peak;
    }
    static float Db(float level) { return 20 * std::log10(level); }
};

TEST_F(SoundBankTest, EveryClipIsThereAndInRange) {
    for (std::string_view name : GameSoundNames) {
        const AudioClip& c = Clip(name);
        EXPECT_EQ(c.name, name);
        EXPECT_TRUE(c.sampleRate == 22050 || c.sampleRate == 44100) << name << " " << c.sampleRate;
        ASSERT_FALSE(c.samples.empty()) << name;
        size_t bad = std::count_if(c.samples.begin(), c.samples.end(),
                                   [](float v) { return !std::isfinite(v) || v < -1 || v > 1; });
        EXPECT_EQ(bad, 0u) << name;
    }
}

TEST_F(SoundBankTest, LengthsAndLevels) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
        float minPeakDb, maxPeakDb;
    } cases[] = {
        {"kick", 0.1f, 0.5f, -4, -2},
        {"whistle_resume", 0.2f, 0.8f, -4, -2},
        {"whistle_restart", 0.4f, 1.2f, -4, -2},
        {"whistle_pause", 2.0f, 4.0f, -4, -2},
        {"goal_roar", 2.5f, 3.5f, -4, -2},
        {"miss_groan", 1.2f, 1.8f, -4, -2},
        // The bed sits well under everything played over it.
        {"crowd_ambience", 5.5f, 6.5f, -14, -8},
        {"menu_music", 8.0f, 16.0f, -4, -2},
    };
    for (const Case& c : cases) {
        const AudioClip& clip = Clip(c.name);
        EXPECT_GE(clip.Length(), c.minSeconds) << c.name;
        EXPECT_LE(clip.Length(), c.maxSeconds) << c.name;
        float peak = Db(Peak(clip));
        EXPECT_GE(peak, c.minPeakDb) << c.name;
        EXPECT_LE(peak, c.maxPeakDb) << c.name;
    }
}

// A loop's last sample must lead into its first as smoothly as any two neighbours inside it;
// a step much larger than the typical sample-to-sample change is an audible click every lap.
// The crowd bed must also not dip or swell at the seam (a fade there is heard every six seconds);
// the tune may, as its bars start and end with different notes.
TEST_F(SoundBankTest, LoopsJoinWithoutAClick) {
    struct Case {
        const char* name;
        bool steady;
    } cases[] = {{"crowd_ambience", true}, {"menu_music", false}};
    for (const Case& loop : cases) {
        const AudioClip& c = Clip(loop.name);
        const std::vector<float>& s = c.samples;
        ASSERT_GT(s.size(), static_cast<size_t>(c.sampleRate)) << loop.name;
        double steps = 0, power = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            double d = s[i] - s[i - 1];
            steps += d * d;
            power += static_cast<double>(s[i]) * s[i];
        }
        float typical = static_cast<float>(std::sqrt(steps / static_cast<double>(s.size() - 1)));
        float seam = std::fabs(s.front() - s.back());
        EXPECT_LE(seam, 3 * typical) << loop.name << ": seam step " << seam << ", typical step " << typical;
        if (!loop.steady) continue;

        float overall = static_cast<float>(std::sqrt(power / static_cast<double>(s.size())));
        size_t window = static_cast<size_t>(c.sampleRate / 20);
        double head = 0, tail = 0;
        for (size_t i = 0; i < window; ++i) {
            head += static_cast<double>(s[i]) * s[i];
            tail += static_cast<double>(s[s.size() - 1 - i]) * s[s.size() - 1 - i];
        }
        for (double edge : {head, tail}) {
            float level = static_cast<float>(std::sqrt(edge / static_cast<double>(window)));
            EXPECT_NEAR(Db(level), Db(overall), 3.0f) << loop.name;
        }
    }
}

// One-shots end in silence, so stopping at their natural end never clicks either.
TEST_F(SoundBankTest, OneShotsFadeOut) {
    for (const char* name : {"kick", "whistle_resume", "whistle_restart", "whistle_pause", "goal_roar", "miss_groan"}) {
        const AudioClip& c = Clip(name);
        ASSERT_FALSE(c.samples.empty());
        EXPECT_LT(std::fabs(c.samples.back()), 1e-3f) << name;
    }
}

TEST_F(SoundBankTest, SameClipsEveryTime) {
    std::vector<std::vector<float>> first;
    for (std::string_view name : GameSoundNames) first.push_back(Clip(name).samples);
    RegisterGameSounds();
    for (size_t i = 0; i < GameSoundNames.size(); ++i)
        EXPECT_TRUE(Clip(GameSoundNames[i]).samples == first[i]) << GameSoundNames[i];
}

}  // namespace
