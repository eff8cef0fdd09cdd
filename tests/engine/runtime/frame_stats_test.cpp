// The run's figures: percentiles from the bounded histogram, the frames counted, the draw tally
// and the printed keys that scripts read.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"

namespace {

// The histogram keeps each sample to within half a bucket: 1/256 of its size.
constexpr double Tolerance = 1.0 / 256;

TEST(DurationHistogram, PercentilesAreTheNearestRankWithinABucket) {
    struct Case {
        int64_t scale;
        const char* what;
    };
    // Exact nanoseconds, headless frames of microseconds, rendered frames of milliseconds.
    for (const Case c : {Case{1, "ns"}, Case{1000, "us"}, Case{1000000, "ms"}}) {
        SCOPED_TRACE(c.what);
        eng::DurationHistogram h;
        // 1..100 in a shuffled order: the ranks do not depend on the order of arrival.
        for (int i = 0; i < 100; ++i) h.Add(((i * 37) % 100 + 1) * c.scale);
        EXPECT_EQ(h.Count(), 100);
        EXPECT_EQ(h.MaxNanoseconds(), 100 * c.scale);
        EXPECT_NEAR(h.Percentile(0.50), 50.0 * static_cast<double>(c.scale),
                    50.0 * static_cast<double>(c.scale) * Tolerance);
        EXPECT_NEAR(h.Percentile(0.99), 99.0 * static_cast<double>(c.scale),
                    99.0 * static_cast<double>(c.scale) * Tolerance);
        EXPECT_NEAR(h.Percentile(1.0), 100.0 * static_cast<double>(c.scale),
                    100.0 * static_cast<double>(c.scale) * Tolerance);
        EXPECT_NEAR(h.Percentile(0.001), 1.0 * static_cast<double>(c.scale),
                    1.0 * static_cast<double>(c.scale) * Tolerance);
    }
}

TEST(DurationHistogram, EmptyReadsZeroAndExtremesStayInRange) {
    eng::DurationHistogram h;
    EXPECT_EQ(h.Percentile(0.5), 0);
    // A negative duration (a clock stepping back) counts as none; one far past the last bucket
    // shares it, and no percentile reads above the largest sample.
    h.Add(-5);
    h.Add(int64_t{1} << 62);
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.Percentile(0.5), 0);
    EXPECT_EQ(h.MaxNanoseconds(), int64_t{1} << 62);
    EXPECT_LE(h.Percentile(1.0), static_cast<double>(int64_t{1} << 62));
    EXPECT_GT(h.Percentile(1.0), 1e12);
}

TEST(DrawStats, SumsAndPeaksOverTheFramesDrawn) {
    eng::DrawStats::Reset();
    EXPECT_EQ(eng::DrawStats::Totals().MeanDrawCalls(), 0);
    eng::RenderStats a;
    a.drawCalls = 10;
    a.triangles = 1000;
    eng::RenderStats b;
    b.drawCalls = 30;
    b.triangles = 500;
    eng::DrawStats::Record(a);
    eng::DrawStats::Record(b);
    const eng::DrawTally& t = eng::DrawStats::Totals();
    EXPECT_EQ(t.frames, 2);
    EXPECT_EQ(t.MeanDrawCalls(), 20);
    EXPECT_EQ(t.maxDrawCalls, 30);
    EXPECT_EQ(t.MeanTriangles(), 750);
    EXPECT_EQ(t.maxTriangles, 1000);
}

std::string Printed(const eng::FrameStats& stats) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    stats.Print(out);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(FrameStats, TimesEveryFrameAndPrintsOneStableKeyALine) {
    eng::Engine engine;
    eng::FrameStats stats(engine);
    engine.StepFrames(10);
    // Intervals run from one frame's start to the next's: one fewer than the frames.
    EXPECT_EQ(stats.Work().Count(), 10);
    EXPECT_EQ(stats.Frames().Count(), 9);
    EXPECT_GT(stats.LastWorkSeconds(), 0);
    EXPECT_GE(stats.Frames().Percentile(0.5), stats.Work().Percentile(0.5) * (1 - Tolerance));
    EXPECT_GT(eng::FrameStats::PeakResidentBytes(), 0);

    std::istringstream lines(Printed(stats));
    std::vector<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string prefix, key, value, extra;
        words >> prefix >> key >> value;
        EXPECT_EQ(prefix, "stats:") << line;
        EXPECT_FALSE(value.empty()) << line;
        EXPECT_FALSE(words >> extra) << line;
        keys.push_back(key);
    }
    const std::vector<std::string> expected{"frames",          "frame_ms_p50",   "frame_ms_p99",   "frame_ms_max",
                                            "work_ms_p50",     "work_ms_p99",    "work_ms_max",    "drawn_frames",
                                            "draw_calls_mean", "draw_calls_max", "triangles_mean", "triangles_max",
                                            "peak_rss_mib",    "first_frame_ms"};
    EXPECT_EQ(keys, expected);
}

}  // namespace
