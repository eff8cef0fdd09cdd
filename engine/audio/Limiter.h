// The last stage of the mix: a look-ahead peak limiter. Sound under its ceiling passes through
// untouched (only delayed by the look-ahead); a moment louder than that is turned down just
// enough, the gain starting to fall a little before the peak arrives and easing back after it,
// so no combination of voices ever reaches full scale and nothing is flattened into a square.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class PeakLimiter {
public:
    // -1 dBFS: far enough under full scale that a converter's own rounding cannot reach it.
    static constexpr float DefaultCeiling = 0.891f;
    // Long enough for the gain to glide down before a kick's first peak, short enough that the
    // delay is never heard against the picture.
    static constexpr float LookAheadSeconds = 0.0015f;
    // How quickly the level comes back after a loud moment: fast enough that the crowd under a
    // whistle is not heard ducking, slow enough not to flutter at the whistle's own pitch.
    static constexpr float ReleaseSeconds = 0.08f;

    PeakLimiter(int sampleRate, int channels, float ceiling = DefaultCeiling);

    // Limits `frames` interleaved frames in place. The output lags the input by Latency()
    // frames; the first frames after a reset come out silent. A sample that is not a number
    // comes out as silence rather than poisoning the gain.
    void Process(float* samples, size_t frames);
    // Forgets the delayed sound and brings the gain back to 1.
    void Reset();

    size_t Latency() const { return lookAhead_; }
    float Ceiling() const { return ceiling_; }
    // The gain on the last frame written out (1: untouched).
    float Gain() const { return lastGain_; }

private:
    int channels_;
    float ceiling_;
    size_t lookAhead_;
    float attack_, release_;
    // The frames on their way out, and the gain each one (and the frame coming in) needs.
    std::vector<float> delay_;
    std::vector<float> needs_;
    size_t delayAt_ = 0, needAt_ = 0;
    float gain_ = 1, lastGain_ = 1;
};

}  // namespace eng
