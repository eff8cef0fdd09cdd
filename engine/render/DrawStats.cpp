// The run's draw tally.
#include "engine/render/DrawStats.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Process-wide: one tally for the run, whichever renderer drew.
DrawTally tally;
}  // namespace

// Gives 0 before any frame is recorded; the casts keep the fraction, so 7 calls over 2 frames give
// 3.5, not 3.
double DrawTally::MeanDrawCalls() const {
    return frames ? static_cast<double>(drawCalls) / static_cast<double>(frames) : 0.0;
}

double DrawTally::MeanTriangles() const {
    return frames ? static_cast<double>(triangles) / static_cast<double>(frames) : 0.0;
}

void DrawStats::Record(const RenderStats& frame) {
    ++tally.frames;
    tally.drawCalls += frame.drawCalls;
    tally.maxDrawCalls = std::max(tally.maxDrawCalls, frame.drawCalls);
    tally.triangles += frame.triangles;
    tally.maxTriangles = std::max(tally.maxTriangles, frame.triangles);
}

// The reference is to the live tally, so a later Record or Reset changes what the caller sees.
const DrawTally& DrawStats::Totals() { return tally; }

// Clears the peaks along with the sums.
void DrawStats::Reset() { tally = {}; }

}  // namespace eng
