// Small sound-synthesis tools for the game's sound bank: seeded noise, smooth random motion,
// envelopes, filters, band-limited oscillators and loop seams. All of it runs once at boot.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace game {

namespace synth {

constexpr float Pi = eng::math::Pi;
constexpr float TwoPi = 2 * Pi;

inline float Seconds(size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }
inline size_t Samples(float seconds, int rate) {
    return static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
}
inline float MidiHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

// Seeded white noise (xorshift32), so every run makes the same clips.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    // -1..1
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * (0.5f + 0.5f * Next()); }

private:
    uint32_t state_;
};

// A random value that wanders smoothly: a new target every so often, eased in between. Called
// once per step (a control block, not every sample), so it stays cheap for dozens of voices.
class Wander {
public:
    Wander(Noise& noise, float changesPerSecond, float stepsPerSecond)
        : noise_(noise),
          spacing_(std::max(1.0f, stepsPerSecond / changesPerSecond)),
          from_(noise.Next()),
          to_(noise.Next()) {
        Retarget();
    }
    // -1..1
    float Next() {
        if (++at_ >= span_) {
            from_ = to_;
            to_ = noise_.Next();
            Retarget();
        }
        float k = static_cast<float>(at_) / static_cast<float>(span_);
        return from_ + (to_ - from_) * k * k * (3 - 2 * k);
    }

private:
    void Retarget() {
        // Jittered spacing keeps many wanderers from changing in lockstep.
        span_ = std::max(1, static_cast<int>(spacing_ * noise_.Uniform(0.6f, 1.4f)));
        at_ = 0;
    }

    Noise& noise_;
    float spacing_;
    float from_, to_;
    int span_ = 1, at_ = 0;
};

// An exponential decay by multiplication: 1 at the start, 1/e after `seconds`.
struct Decay {
    float value = 1, factor;
    Decay(int rate, float seconds) : factor(std::exp(-1.0f / (seconds * static_cast<float>(rate)))) {}
    float Next() {
        float v = value;
        value *= factor;
        return v;
    }
};

// Second-order filters (the usual cookbook forms), transposed direct form II.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;

    float Process(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    static Biquad Make(float b0, float b1, float b2, float a0, float a1, float a2) {
        Biquad f;
        f.b0 = b0 / a0;
        f.b1 = b1 / a0;
        f.b2 = b2 / a0;
        f.a1 = a1 / a0;
        f.a2 = a2 / a0;
        return f;
    }
    static Biquad LowPass(int rate, float hz, float q = 0.707f) {
        float w = TwoPi * hz / static_cast<float>(rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad HighPass(int rate, float hz, float q = 0.707f) {
        float w = TwoPi * hz / static_cast<float>(rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Unity gain at the centre.
    static Biquad BandPass(int rate, float hz, float q) {
        float w = TwoPi * hz / static_cast<float>(rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return Make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
};

struct OnePole {
    float a = 1, y = 0;
    OnePole(int rate, float hz) : a(1 - std::exp(-TwoPi * hz / static_cast<float>(rate))) {}
    float Process(float x) { return y += a * (x - y); }
};

// Band-limited saw and square (polyBLEP), phase in 0..1 and dt the phase step per sample.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
inline float Saw(float phase, float dt) { return 2 * phase - 1 - PolyBlep(phase, dt); }
inline float Square(float phase, float dt) {
    float shifted = phase + 0.5f;
    if (shifted >= 1) shifted -= 1;
    return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
}
inline float Triangle(float phase) { return 1 - 4 * std::fabs(phase - 0.5f); }

inline void Advance(float& phase, float dt) {
    phase += dt;
    if (phase >= 1) phase -= std::floor(phase);
}

inline void Normalize(std::vector<float>& s, float peak) {
    float most = 0;
    for (float v : s) most = std::max(most, std::fabs(v));
    if (most <= 0) return;
    float k = peak / most;
    for (float& v : s) v *= k;
}

// Short linear ramps so a one-shot neither starts nor ends on a step.
inline void FadeEdges(std::vector<float>& s, int rate, float inSeconds, float outSeconds) {
    size_t in = std::min(s.size(), Samples(inSeconds, rate));
    size_t out = std::min(s.size(), Samples(outSeconds, rate));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// `rendered` holds `length` samples plus a tail; the tail is faded in over the head (equal power,
// since the two are unrelated noise) so that the last sample leads straight into the first.
inline std::vector<float> LoopByCrossfade(const std::vector<float>& rendered, size_t length) {
    size_t fade = rendered.size() - length;
    std::vector<float> loop(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t i = 0; i < fade; ++i) {
        float w = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade) * (Pi / 2);
        loop[i] = rendered[i] * std::sin(w) + rendered[length + i] * std::cos(w);
    }
    return loop;
}

}  // namespace synth

}  // namespace game
