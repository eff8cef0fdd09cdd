// What the checks in front of the readers cost: the font check at renderer start-up, and the
// first pass over a scene file against a whole read of the largest scene.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontCheck.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/JsonScan.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameSetup.h"

using namespace game;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string AssetDir = KICKABOUT_SOURCE_DIR "/assets";

// Both faces are checked once when the renderer starts.
void BM_FontCheck(benchmark::State& state) {
    const std::string text = ReadAll(eng::FontCache::FontDir() + "/DejaVuSans.ttf");
    const std::vector<unsigned char> font(text.begin(), text.end());
    if (font.empty() || eng::FontFault(font)) state.SkipWithError("DejaVuSans.ttf missing or refused");
    for (auto _ : state) benchmark::DoNotOptimize(eng::FontFault(font));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(font.size()));
}
BENCHMARK(BM_FontCheck)->Unit(benchmark::kMicrosecond);

void BM_ScanMatchSceneText(benchmark::State& state) {
    const std::string text = ReadAll(AssetDir + "/scenes/MatchScene.json");
    for (auto _ : state) benchmark::DoNotOptimize(eng::scene::ScanJsonText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ScanMatchSceneText)->Unit(benchmark::kMicrosecond);

// Reading and checking the match scene with its prefabs, nothing instantiated.
void BM_ReadMatchScene(benchmark::State& state) {
    eng::Engine engine;
    std::string error;
    eng::Log::SetQuiet(true);
    if (!game::Initialise(engine, AssetDir, error)) state.SkipWithError(error.c_str());
    const eng::SceneProvider read = eng::MakeFileSceneProvider(AssetDir);
    for (auto _ : state) {
        auto scene = read("MatchScene", error);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_ReadMatchScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
