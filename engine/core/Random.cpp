// The engine's random generator: a Mersenne Twister with the number mapping written out by hand.
#include "engine/core/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace eng {

namespace {
// Lives for the whole process; Seed() restarts the sequence in place.
struct RandomState {
    std::mutex mutex;
    std::mt19937 engine;
    bool seeded = false;
};
RandomState& State() {
    static RandomState s;
    return s;
}

// One raw 32-bit draw. The caller holds the lock.
uint32_t Next(RandomState& s) {
    if (!s.seeded) {
        s.engine.seed(std::random_device{}());
        s.seeded = true;
    }
    return static_cast<uint32_t>(s.engine());
}

// The top 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
// IEEE division is correctly rounded, so every machine gets the same float for a draw.
float UnitFromDraw(uint32_t draw) { return static_cast<float>(draw >> 8) / 16777215.0f; }
}  // namespace

void Random::Seed(uint32_t seed) {
    RandomState& s = State();
    std::lock_guard lock(s.mutex);
    s.engine.seed(seed);
    s.seeded = true;
}

float Random::Value() {
    RandomState& s = State();
    std::lock_guard lock(s.mutex);
    return UnitFromDraw(Next(s));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float unit = 0.0f;
    {
        RandomState& s = State();
        std::lock_guard lock(s.mutex);
        unit = UnitFromDraw(Next(s));
    }
    // Worked in double so the rounding of min + span * unit cannot step past either end; the
    // clamp covers the last rounding back to float.
    const double lo = minInclusive;
    const double hi = maxInclusive;
    const auto value = static_cast<float>(lo + (hi - lo) * static_cast<double>(unit));
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits in 32 bits even for the full int range.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws at or above the largest multiple of the span are thrown back, so no value is favoured.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t draw = 0;
    {
        RandomState& s = State();
        std::lock_guard lock(s.mutex);
        do {
            draw = Next(s);
        } while (draw >= limit);
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

}  // namespace eng
