// Costs of the engine's hot paths: a headless frame of the match scene, timed sequences, finds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrefStore.h"
#include "engine/runtime/Engine.h"
#include "game/GameSetup.h"

using namespace game;

namespace {

// A behaviour whose sequence waits one frame, forever: one start and one resume per frame.
class Ticker : public eng::Behaviour {
public:
    int resumes = 0;
    eng::Sequence Loop() {
        for (;;) {
            co_await eng::WaitFrame{};
            ++resumes;
        }
    }
};

class OneShot : public eng::Behaviour {
public:
    eng::Sequence Wait() { co_await eng::WaitSeconds{1000}; }
};

void BM_MatchSceneFrame(benchmark::State& state) {
    eng::Log::BeginCapture(false);
    eng::Engine engine;
    eng::PrefStore prefs;
    eng::Prefs::Use(&prefs);
    std::string error;
    if (!game::Initialise(engine, eng::Paths::AssetDir(), error) || !game::StartScene(engine, "MatchScene", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.StepFrames(60);
    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        eng::Log::ClearCaptured();
    }
    eng::Prefs::Use(nullptr);
}
BENCHMARK(BM_MatchSceneFrame);

void BM_SequenceStart(benchmark::State& state) {
    eng::Engine engine;
    eng::GameObject& o = engine.GetWorld().CreateObject("o");
    auto& b = o.AddComponent<OneShot>();
    int n = 0;
    for (auto _ : state) {
        b.StartSequence(b.Wait());
        if (++n == 1000) {
            state.PauseTiming();
            b.StopAllSequences();
            engine.GetScheduler().Sweep();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SequenceStart);

void BM_SequenceResume(benchmark::State& state) {
    eng::Engine engine;
    eng::GameObject& o = engine.GetWorld().CreateObject("o");
    auto& b = o.AddComponent<Ticker>();
    b.StartSequence(b.Loop());
    int64_t frame = 1;
    for (auto _ : state) engine.GetScheduler().RunDue(0, static_cast<uint64_t>(++frame));
    benchmark::DoNotOptimize(b.resumes);
}
BENCHMARK(BM_SequenceResume);

void BM_FindByTag(benchmark::State& state) {
    eng::Engine engine;
    // About as many objects as a full match scene.
    for (int i = 0; i < 200; ++i)
        engine.GetWorld().CreateObject("o" + std::to_string(i)).tag = i == 150 ? "TheSoccerBall" : "Untagged";
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetWorld().FindWithTag("TheSoccerBall"));
}
BENCHMARK(BM_FindByTag);

}  // namespace

BENCHMARK_MAIN();
