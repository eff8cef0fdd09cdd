// Costs of the engine's hot paths: a headless frame of open play in the match, timed sequences, finds.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrefStore.h"
#include "engine/runtime/Engine.h"
#include "game/GameSetup.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "tools/autopilot/Autopilot.h"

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

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Open play is on: a match is loaded and its ready switch says the ball is in play.
bool OpenPlay() { return InitGame::Instance.Get() && GameManager::SharedObject().IsGameReady; }

// One headless frame (1/60 s) of open play in the full match scene, the autopilot playing the
// user's side. Frames while play is stopped (the kick-off wait, restarts, half time) run
// untimed. The game's statics live for the process and a second match in it does not play as
// the first, so one match serves every run of the benchmark in a process: each run (each
// repetition) times the next OpenPlayFrames frames of open play of that match, the same frames
// in every process.
constexpr int OpenPlayFrames = 1200;
// Longer than any stoppage or the half-time dialog lasts with the autopilot tapping on.
constexpr int MaxStoppedFrames = 60 * 60;
constexpr uint32_t MatchSeed = 1;

struct OpenPlayMatch {
    eng::Engine engine{[] {
        eng::EngineOptions options;
        options.seed = MatchSeed;
        return options;
    }()};
    eng::PrefStore prefs;
    std::unique_ptr<Autopilot> pilot;
    std::string error;
    bool ok = false;

    OpenPlayMatch() {
        eng::Prefs::Use(&prefs);
        ok = game::Initialise(engine, eng::Paths::AssetDir(), error) && game::StartScene(engine, "MatchScene", error);
        if (!ok) return;
        pilot = std::make_unique<Autopilot>(engine, MatchSeed);
        engine.AddBeforeFrame([p = pilot.get()] { p->BeforeFrame(); });
    }
};

void BM_MatchSceneFrame(benchmark::State& state) {
    eng::Log::BeginCapture(false);
    // Never destroyed: the game's statics it leaves behind go with the process.
    static OpenPlayMatch* match = new OpenPlayMatch;
    if (!match->ok) {
        state.SkipWithError(match->error.c_str());
        return;
    }
    eng::Engine& engine = match->engine;
    using Clock = std::chrono::steady_clock;
    int stopped = 0;
    // The thread's own CPU time as well: on a shared machine the wall time takes in preemption.
    double cpuSeconds = 0;
    for (auto _ : state) {
        while (!OpenPlay() && stopped < MaxStoppedFrames && !engine.Failed()) {
            engine.RunFrame(1.0 / 60.0);
            ++stopped;
        }
        if (stopped == MaxStoppedFrames || engine.Failed()) {
            state.SkipWithError("play stopped and did not start again (the match may be over: fewer repetitions)");
            break;
        }
        stopped = 0;
        const double cpuStart = ThreadCpuSeconds();
        const auto start = Clock::now();
        engine.RunFrame(1.0 / 60.0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        eng::Log::ClearCaptured();
    }
    state.counters["cpu_us"] = benchmark::Counter(cpuSeconds * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchSceneFrame)->Iterations(OpenPlayFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
