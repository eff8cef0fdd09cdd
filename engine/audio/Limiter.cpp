// The look-ahead peak limiter, one frame at a time.
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The share of the way to its target a gain moves each frame, to cover 1 - 1/e of it in `frames`.
float Coefficient(float frames) { return 1 - std::exp(-1 / std::max(frames, 1.0f)); }

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, int channels, float ceiling)
    : channels_(std::max(channels, 1)), ceiling_(ceiling) {
    const float rate = static_cast<float>(std::max(sampleRate, 1));
    lookAhead_ = std::max<size_t>(1, static_cast<size_t>(std::lround(LookAheadSeconds * rate)));
    // Five time constants in the look-ahead: the glide is all but done when the peak comes out.
    attack_ = Coefficient(static_cast<float>(lookAhead_) / 5);
    release_ = Coefficient(ReleaseSeconds * rate);
    delay_.assign(lookAhead_ * static_cast<size_t>(channels_), 0.0f);
    needs_.assign(lookAhead_ + 1, 1.0f);
}

void PeakLimiter::Reset() {
    std::fill(delay_.begin(), delay_.end(), 0.0f);
    std::fill(needs_.begin(), needs_.end(), 1.0f);
    delayAt_ = needAt_ = 0;
    gain_ = lastGain_ = 1;
}

void PeakLimiter::Process(float* samples, size_t frames) {
    const size_t ch = static_cast<size_t>(channels_);
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * ch;
        float peak = 0;
        for (size_t c = 0; c < ch; ++c) {
            if (!std::isfinite(frame[c])) frame[c] = 0;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        // The needs ring holds the frame leaving the delay (the oldest) through the one arriving
        // (the newest); the smallest of them is where the gain has to be heading now.
        needs_[needAt_] = peak > ceiling_ ? ceiling_ / peak : 1.0f;
        needAt_ = (needAt_ + 1) % needs_.size();
        const float outgoingNeed = needs_[needAt_];
        const float target = *std::min_element(needs_.begin(), needs_.end());
        gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
        // The glide is nearly there by the time a peak leaves; this makes it exact.
        lastGain_ = std::min(gain_, outgoingNeed);

        float* slot = delay_.data() + delayAt_ * ch;
        for (size_t c = 0; c < ch; ++c) {
            // Rounding in ceiling / peak * peak can land one step over; the clamp moves only that.
            const float out = std::clamp(slot[c] * lastGain_, -ceiling_, ceiling_);
            slot[c] = frame[c];
            frame[c] = out;
        }
        delayAt_ = (delayAt_ + 1) % lookAhead_;
    }
}

}  // namespace eng
