// The engine's one random generator: seedable, and the same sequence on every machine for a seed.
#pragma once

#include <cstdint>

namespace eng {

// Every random draw in the game goes through here, so one Seed() makes a whole run repeatable.
// Until Seed() is called the generator starts from a fresh seed for each run of the app.
// The mapping from raw draws to numbers is written out here rather than left to the standard
// distributions, whose results differ between library versions. Safe to call from any thread.
class Random {
public:
    static void Seed(uint32_t seed);
    // A value in [minInclusive, maxInclusive]; the arguments may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A value in [minInclusive, maxExclusive), each equally likely; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A value in [0, 1], both ends included.
    static float Value();
};

}  // namespace eng
