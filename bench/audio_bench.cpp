// Cost of the mix's last stage: the peak limiter over one buffer the audio thread hands over.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Limiter.h"

namespace {

void BM_LimiterBuffer(benchmark::State& state) {
    // 1024 stereo frames (23 ms of output) of a sum that goes over the ceiling half the time.
    constexpr size_t Frames = 1024;
    std::vector<float> source(Frames * 2);
    for (size_t i = 0; i < source.size(); ++i) source[i] = 1.4f * std::sin(static_cast<float>(i) * 0.031f);
    std::vector<float> buffer(source.size());
    eng::PeakLimiter limiter(44100, 2);
    for (auto _ : state) {
        buffer = source;
        limiter.Process(buffer.data(), Frames);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_LimiterBuffer);

}  // namespace

BENCHMARK_MAIN();
