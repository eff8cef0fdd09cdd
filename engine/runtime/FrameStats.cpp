// Timing the engine's frames for the run's figures.
#include "engine/runtime/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "engine/render/DrawStats.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Process-wide: the earliest moment our code runs (static initialisation, just before main).
const SteadyClock::time_point programStart = SteadyClock::now();

// Counted on the steady clock, so a change of the system's time cannot make a frame look longer,
// shorter or negative.
int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - programStart).count();
}

constexpr double NanosecondsPerMillisecond = 1e6;
constexpr double BytesPerMebibyte = 1024.0 * 1024.0;
constexpr int64_t BytesPerKibibyte = 1024;

}  // namespace

// The bucket for a duration. 1000 ns has a bit width of 10, so shift is 10 - 8 = 2; 1000 >> 2 is
// 250, and the index is 128 + 2 * 128 + 122 = 506. That bucket holds 1000 to 1003 ns.
int DurationHistogram::Index(uint64_t ns) {
    if (ns < static_cast<uint64_t>(Sub)) return static_cast<int>(ns);
    // ns >> shift lands in [Sub, 2 * Sub): its low SubBits bits pick the bucket in the doubling.
    const int shift = std::min(static_cast<int>(std::bit_width(ns)) - (SubBits + 1), Doublings - 1);
    // Once shift is held at its limit, ns >> shift can pass 255. The cap puts such durations in
    // bucket 4479, the last of the 4480, instead of beyond the array.
    const uint64_t top = std::min<uint64_t>(ns >> shift, 2 * Sub - 1);
    return Sub + shift * Sub + static_cast<int>(top - Sub);
}

// The inverse of Index. For 506, shift is 378 / 128 = 2 and the remainder 122, so low is 250 * 4 =
// 1000. Adding 2 - 0.5 gives 1001.5, the mean of the whole numbers 1000 to 1003.
double DurationHistogram::Middle(int index) {
    if (index < Sub) return index;
    const int shift = (index - Sub) / Sub;
    const double low = std::ldexp(static_cast<double>(Sub + (index - Sub) % Sub), shift);
    return low + std::ldexp(0.5, shift) - 0.5;
}

void DurationHistogram::Add(int64_t nanoseconds) {
    // A negative duration counts as 0; cast to unsigned as it stands, it would become a huge one.
    const int64_t ns = std::max<int64_t>(0, nanoseconds);
    ++counts_[static_cast<size_t>(Index(static_cast<uint64_t>(ns)))];
    ++count_;
    max_ = std::max(max_, ns);
}

double DurationHistogram::Percentile(double fraction) const {
    if (count_ == 0) return 0;
    // The rank counts from 1: the median of 5 samples is ceil(2.5), the third smallest. The clamp
    // keeps a fraction near 0 from asking for rank 0.
    const auto rank =
        std::clamp<int64_t>(static_cast<int64_t>(std::ceil(fraction * static_cast<double>(count_))), 1, count_);
    int64_t seen = 0;
    for (size_t i = 0; i < counts_.size(); ++i) {
        seen += counts_[i];
        // A bucket's middle can lie above the largest sample in it, so it is capped to keep a
        // percentile from exceeding the printed maximum.
        if (seen >= rank) return std::min(Middle(static_cast<int>(i)), static_cast<double>(max_));
    }
    return static_cast<double>(max_);
}

FrameStats::FrameStats(Engine& engine) : engine_(engine), scene_(engine.GetScenes().ActiveSceneName()) {
    // The scene the run starts on is there for the first frame.
    if (!scene_.empty()) arrivals_.push_back({scene_, 1, MillisecondsSinceStart()});
    engine.AddBeforeFrame([this] { BeforeFrame(); });
    engine.AddAfterFrame([this] { AfterFrame(); });
}

void FrameStats::BeforeFrame() {
    const int64_t now = NowNanoseconds();
    // The first frame has no earlier start to measure from, so frames_ holds one sample fewer than
    // work_, and LastFrameSeconds() stays 0 until the second frame begins.
    if (started_) {
        frames_.Add(now - frameStart_);
        lastFrame_ = static_cast<double>(now - frameStart_) * 1e-9;
    }
    started_ = true;
    frameStart_ = now;
}

void FrameStats::AfterFrame() {
    const int64_t now = NowNanoseconds();
    work_.Add(now - frameStart_);
    lastWork_ = static_cast<double>(now - frameStart_) * 1e-9;
    // `now` counts from the program's start, so this is the time at which the first frame ended,
    // start-up included.
    if (++frameCount_ == 1) firstFrameMs_ = static_cast<double>(now) / NanosecondsPerMillisecond;
    // A load takes effect at the end of the frame: the scene's own first frame is the next one.
    if (const std::string& active = engine_.GetScenes().ActiveSceneName(); active != scene_) {
        // Kept up to date for a scene seen before too, or each later frame would search the
        // arrivals again.
        scene_ = active;
        const bool seen =
            std::any_of(arrivals_.begin(), arrivals_.end(), [&](const Arrival& a) { return a.scene == active; });
        // A scene found active at the end of frame 10 is listed with frame 11.
        if (!seen) arrivals_.push_back({active, frameCount_ + 1, static_cast<double>(now) / NanosecondsPerMillisecond});
    }
}

int64_t FrameStats::PeakResidentBytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux counts it in kibibytes.
    return static_cast<int64_t>(usage.ru_maxrss) * BytesPerKibibyte;
}

double FrameStats::MillisecondsSinceStart() {
    return static_cast<double>(NowNanoseconds()) / NanosecondsPerMillisecond;
}

void FrameStats::Print(std::FILE* out) const {
    auto ms = [](double ns) { return ns / NanosecondsPerMillisecond; };
    auto line = [out](const char* key, double value, int decimals) {
        std::fprintf(out, "stats: %s %.*f\n", key, decimals, value);
    };
    auto count = [out](const std::string& key, int64_t value) {
        std::fprintf(out, "stats: %s %lld\n", key.c_str(), static_cast<long long>(value));
    };
    count("frames", frameCount_);
    line("frame_ms_p50", ms(frames_.Percentile(0.50)), 4);
    line("frame_ms_p99", ms(frames_.Percentile(0.99)), 4);
    line("frame_ms_max", ms(static_cast<double>(frames_.MaxNanoseconds())), 4);
    line("work_ms_p50", ms(work_.Percentile(0.50)), 4);
    line("work_ms_p99", ms(work_.Percentile(0.99)), 4);
    line("work_ms_max", ms(static_cast<double>(work_.MaxNanoseconds())), 4);
    const DrawTally& draws = DrawStats::Totals();
    count("drawn_frames", draws.frames);
    line("draw_calls_mean", draws.MeanDrawCalls(), 1);
    count("draw_calls_max", draws.maxDrawCalls);
    line("triangles_mean", draws.MeanTriangles(), 0);
    count("triangles_max", draws.maxTriangles);
    line("peak_rss_mib", static_cast<double>(PeakResidentBytes()) / BytesPerMebibyte, 1);
    line("first_frame_ms", firstFrameMs_, 1);
    for (const Arrival& a : arrivals_) {
        count("scene_" + a.scene + "_frame", a.frame);
        std::fprintf(out, "stats: scene_%s_ms %.1f\n", a.scene.c_str(), a.ms);
    }
}

}  // namespace eng
