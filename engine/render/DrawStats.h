// The draw counts of a whole run: every frame the renderer draws adds its counts here, so the
// program can report them at exit whoever owns the renderer (the windowed loop, a screenshot).
#pragma once

#include <cstdint>

namespace eng {

struct RenderStats;

// Sums and peaks over the frames drawn since the process started (or the last Reset).
struct DrawTally {
    int64_t frames = 0;
    int64_t drawCalls = 0;
    int maxDrawCalls = 0;
    int64_t triangles = 0;
    int64_t maxTriangles = 0;

    double MeanDrawCalls() const;
    double MeanTriangles() const;
};

class DrawStats {
public:
    // The renderer calls this once at the end of each frame it draws.
    static void Record(const RenderStats& frame);
    static const DrawTally& Totals();
    static void Reset();
};

}  // namespace eng
