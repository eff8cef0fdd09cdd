// The mix's peak limiter: quiet sound passes untouched, loud sums stay under the ceiling and the
// level comes back afterwards, however the audio thread cuts the stream into buffers.
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace {

using eng::PeakLimiter;

constexpr int Rate = 44100;
constexpr int Channels = 2;

// `seconds` of stereo frames, each channel from `wave(t, channel)`.
std::vector<float> Frames(float seconds, const std::function<float(float, int)>& wave) {
    const size_t n = static_cast<size_t>(seconds * Rate);
    std::vector<float> out(n * Channels);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < Channels; ++c)
            out[i * Channels + static_cast<size_t>(c)] = wave(static_cast<float>(i) / Rate, c);
    return out;
}

float Sine(float t, float hz) { return std::sin(2 * eng::math::Pi * hz * t); }

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = std::numeric_limits<size_t>::max()) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(PeakLimiter, SoundUnderTheCeilingComesOutUntouchedAfterTheLookAhead) {
    // Two unrelated tones a channel, together just under the ceiling.
    const std::vector<float> in = Frames(0.5f, [](float t, int c) {
        return 0.5f * Sine(t, 440 + 110.0f * static_cast<float>(c)) + 0.38f * Sine(t, 97);
    });
    ASSERT_LT(Peak(in), PeakLimiter::DefaultCeiling);
    std::vector<float> out = in;
    PeakLimiter limiter(Rate, Channels);
    limiter.Process(out.data(), out.size() / Channels);
    const size_t lag = limiter.Latency() * Channels;
    ASSERT_GT(limiter.Latency(), 0u);
    EXPECT_LT(limiter.Latency(), static_cast<size_t>(Rate / 200))
        << "a delay of 5 ms or more is heard against the picture";
    for (size_t i = 0; i < lag; ++i) EXPECT_EQ(out[i], 0) << "the look-ahead starts empty";
    for (size_t i = lag; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - lag]) << "sample " << i;
    EXPECT_EQ(limiter.Gain(), 1);
}

// Loud sums of every kind stay under the ceiling, and once they stop the level comes back.
struct LoudCase {
    const char* name;
    std::function<float(float, int)> wave;
};
void PrintTo(const LoudCase& c, std::ostream* os) { *os << c.name; }

class PeakLimiterLoud : public ::testing::TestWithParam<LoudCase> {};

TEST_P(PeakLimiterLoud, StaysUnderTheCeilingAndRecovers) {
    // A quiet bed, 0.3 s of the loud sound over it from 0.1 s on, then the bed alone again.
    const auto& loud = GetParam().wave;
    const std::vector<float> in =
        Frames(1.1f, [&](float t, int c) { return 0.15f * Sine(t, 180) + (t >= 0.1f && t < 0.4f ? loud(t, c) : 0); });
    ASSERT_GT(Peak(in), 1.0f) << "the case must go over full scale";
    std::vector<float> out = in;
    PeakLimiter limiter(Rate, Channels);
    limiter.Process(out.data(), out.size() / Channels);
    EXPECT_LE(Peak(out), PeakLimiter::DefaultCeiling);
    const size_t lag = limiter.Latency() * Channels;
    // Turned down, not flattened: the gain on the sound glides from one sample to the next, where
    // a clipper would cut each peak off at once.
    float lastRatio = 1;
    for (size_t i = lag; i < out.size(); ++i) {
        if (std::fabs(in[i - lag]) < 0.05f) continue;
        const float ratio = out[i] / in[i - lag];
        ASSERT_NEAR(ratio, lastRatio, 0.1f) << "sample " << i;
        lastRatio = ratio;
    }
    // Half a second after the loud part, the bed is back at its own level, untouched.
    const size_t from = static_cast<size_t>(0.9f * Rate) * Channels;
    for (size_t i = from; i < out.size(); i += 97) EXPECT_NEAR(out[i], in[i - lag], 1e-3f) << "sample " << i;
    EXPECT_GT(limiter.Gain(), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, PeakLimiterLoud,
    ::testing::Values(
        LoudCase{"ThreeTonesAtOnce", [](float s, int) { return 0.7f * (Sine(s, 2900) + Sine(s, 160) + Sine(s, 620)); }},
        // One channel far louder than the other: both are turned down together.
        LoudCase{"OneSidedBlast", [](float s, int c) { return c == 0 ? 3.0f * Sine(s, 1000) : 0.1f * Sine(s, 300); }},
        // A lone spike between silent samples must not slip through the look-ahead.
        LoudCase{"SingleSampleSpike", [](float s, int) { return std::fabs(s - 0.2f) < 0.5f / Rate ? 8.0f : 0.0f; }},
        LoudCase{"FullScaleSquare", [](float s, int) { return Sine(s, 50) > 0 ? 1.2f : -1.2f; }},
        LoudCase{"SteadyOffset", [](float, int) { return 4.0f; }}),
    [](const ::testing::TestParamInfo<LoudCase>& param) { return std::string(param.param.name); });

TEST(PeakLimiter, OutputDoesNotDependOnHowTheStreamIsCutIntoBuffers) {
    const std::vector<float> in = Frames(0.4f, [](float t, int c) {
        return (t > 0.1f && t < 0.2f ? 2.0f : 0.4f) * Sine(t, 300 + 200.0f * static_cast<float>(c));
    });
    std::vector<float> whole = in, pieces = in;
    PeakLimiter a(Rate, Channels), b(Rate, Channels);
    a.Process(whole.data(), whole.size() / Channels);
    // Buffers of awkward, changing sizes, some of them a single frame.
    const size_t sizes[] = {1, 1024, 7, 333, 1, 4096, 50};
    size_t at = 0;
    for (size_t k = 0; at < in.size() / Channels; ++k) {
        const size_t n = std::min(sizes[k % std::size(sizes)], in.size() / Channels - at);
        b.Process(pieces.data() + at * Channels, n);
        at += n;
    }
    EXPECT_EQ(whole, pieces);
}

TEST(PeakLimiter, ABrokenSampleComesOutAsSilenceAndLeavesTheGainAlone) {
    std::vector<float> in = Frames(0.2f, [](float t, int) { return 0.5f * Sine(t, 440); });
    const size_t at = 1000 * Channels;
    in[at] = std::numeric_limits<float>::quiet_NaN();
    in[at + 1] = std::numeric_limits<float>::infinity();
    std::vector<float> out = in;
    PeakLimiter limiter(Rate, Channels);
    limiter.Process(out.data(), out.size() / Channels);
    const size_t lag = limiter.Latency() * Channels;
    EXPECT_EQ(out[at + lag], 0);
    EXPECT_EQ(out[at + lag + 1], 0);
    EXPECT_EQ(out[at + lag + 2], in[at + 2]) << "the next frame passes untouched";
    EXPECT_EQ(limiter.Gain(), 1);

    // After a reset the limiter starts over: silent look-ahead, full gain.
    limiter.Reset();
    std::vector<float> again = Frames(0.01f, [](float, int) { return 0.5f; });
    limiter.Process(again.data(), again.size() / Channels);
    EXPECT_EQ(again[0], 0);
    EXPECT_EQ(again[lag], 0.5f);
}

}  // namespace
