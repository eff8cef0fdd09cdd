// The figures of a run that the program prints at exit with --stats: frame-time percentiles,
// draw calls and triangles per drawn frame, the peak resident memory, and when the first frame
// and each scene came.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

class Engine;

// A histogram of durations with bounded memory whatever the length of the run: exact below
// 128 ns, then 128 buckets per doubling, so a percentile read back is within 0.4% of the true
// sample (the bucket's middle), and the largest sample is kept exactly.
class DurationHistogram {
public:
    void Add(int64_t nanoseconds);
    int64_t Count() const { return count_; }
    int64_t MaxNanoseconds() const { return max_; }
    // The nearest-rank percentile for `fraction` in (0, 1]; 0 with no samples.
    double Percentile(double fraction) const;

private:
    static constexpr int SubBits = 7;
    static constexpr int Sub = 1 << SubBits;
    // Doublings above the exact range; durations past about 1,100 s share the last bucket.
    static constexpr int Doublings = 34;
    static int Index(uint64_t ns);
    static double Middle(int index);

    std::array<int64_t, Sub*(Doublings + 1)> counts_{};
    int64_t count_ = 0;
    int64_t max_ = 0;
};

class FrameStats {
public:
    // Starts timing the engine's frames from the next one; lives as long as the engine runs.
    explicit FrameStats(Engine& engine);

    // Real time from one frame's start to the next one's: what a player waits for a picture,
    // the windowed loop's swap and pacing included.
    const DurationHistogram& Frames() const { return frames_; }
    // Real time inside the engine's frame function, drawing commands included.
    const DurationHistogram& Work() const { return work_; }
    double LastFrameSeconds() const { return lastFrame_; }
    double LastWorkSeconds() const { return lastWork_; }

    // One "stats: key value" line per figure, keys stable across runs. Each scene the run came
    // to is listed once, at its first coming: `scene_NAME_frame`, the number of its first frame
    // (the run's first is 1), and `scene_NAME_ms`, the time from the program's start to when it
    // was loaded.
    void Print(std::FILE* out) const;

    // Resident-set peak of the process so far, in bytes (0 where it cannot be read).
    static int64_t PeakResidentBytes();
    // Milliseconds from the program's start to now.
    static double MillisecondsSinceStart();

private:
    void BeforeFrame();
    void AfterFrame();

    struct Arrival {
        std::string scene;
        int64_t frame;
        double ms;
    };

    Engine& engine_;
    DurationHistogram frames_;
    DurationHistogram work_;
    int64_t frameStart_ = 0;
    bool started_ = false;
    int64_t frameCount_ = 0;
    double firstFrameMs_ = 0;
    double lastFrame_ = 0;
    double lastWork_ = 0;
    std::string scene_;
    std::vector<Arrival> arrivals_;
};

}  // namespace eng
