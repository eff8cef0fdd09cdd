// Costs of the preference store's file: a flush and a load at a few store sizes. Both should grow
// in step with the number of keys; a store ten times larger taking a hundred times longer is the
// fault these watch for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each run, gone again when the benchmark ends.
struct BenchFolder {
    std::string path;
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kickabout-prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string File() const { return path + "/prefs.json"; }
};

// Half integers, half strings, with keys shaped like the game's ("match3score1").
void Fill(eng::PrefStore& store, int64_t keys) {
    for (int64_t i = 0; i < keys; ++i) {
        const std::string key = "match" + std::to_string(i) + "score";
        if (i % 2 == 0) {
            store.SetInt(key, static_cast<int>(i));
        } else {
            store.SetString(key, "value " + std::to_string(i));
        }
    }
}

void BM_PrefsFlush(benchmark::State& state) {
    eng::Log::BeginCapture(false);
    BenchFolder folder;
    eng::PrefStore store;
    store.Open(folder.File());
    Fill(store, state.range(0));
    for (auto _ : state) {
        if (!store.Flush()) state.SkipWithError("the flush failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Log::EndCapture();
}
// 80,000 keys is where the store's first file writer took seconds a flush.
BENCHMARK(BM_PrefsFlush)->Arg(1000)->Arg(10000)->Arg(80000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PrefsLoad(benchmark::State& state) {
    eng::Log::BeginCapture(false);
    BenchFolder folder;
    {
        eng::PrefStore writer;
        writer.Open(folder.File());
        Fill(writer, state.range(0));
        writer.Flush();
    }
    for (auto _ : state) {
        eng::PrefStore store;
        if (!store.Open(folder.File())) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(store);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Log::EndCapture();
}
BENCHMARK(BM_PrefsLoad)->Arg(1000)->Arg(10000)->Arg(80000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
