// Launch costs of the program itself, each launch a fresh process as a player's would be:
// from the spawn to the end of the first frame of the boot scene, headless and in an offscreen
// window. The time of an iteration is the spawn to the process's exit (the first frame, then
// tearing down); `first_frame_ms` is the program's own count from its start to the end of its
// first frame, and the `--help` launch is the floor: loading the program and its libraries.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum class Launch { Help, Headless, Offscreen };

struct Ran {
    bool ok = false;
    double seconds = 0;
    double firstFrameMs = 0;
    std::string error;
};

Ran RunOnce(Launch kind, const fs::path& dir, const std::string& scene) {
    const fs::path out = dir / "out.txt";
    const fs::path prefs = dir / "prefs.json";
    std::error_code ec;
    // Every launch is a first launch: no preference file from the one before.
    fs::remove(prefs, ec);
    std::vector<std::string> args{KICKABOUT_PROGRAM};
    if (kind == Launch::Help) {
        args.push_back("--help");
    } else {
        if (kind == Launch::Headless) args.push_back("--headless");
        args.insert(args.end(), {"--stats", "--prefs", prefs.string(), "--frames", "1"});
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Ran ran;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ran.error = "cannot start " + args[0];
        return ran;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ran.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ran.error = args[0] + " did not exit cleanly";
        return ran;
    }
    if (kind != Launch::Help) {
        std::ifstream in(out);
        bool found = false;
        for (std::string line; std::getline(in, line);)
            if (std::istringstream words(line); line.rfind("stats: first_frame_ms ", 0) == 0) {
                std::string prefix, key;
                words >> prefix >> key >> ran.firstFrameMs;
                found = true;
            }
        if (!found) {
            ran.error = "no first_frame_ms in the program's figures";
            return ran;
        }
    }
    ran.ok = true;
    return ran;
}

void BM_Launch(benchmark::State& state, Launch kind, const std::string& scene) {
    if (kind == Launch::Offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path dir = fs::temp_directory_path() / ("kickabout-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    double firstFrameMs = 0;
    for (auto _ : state) {
        const Ran ran = RunOnce(kind, dir, scene);
        if (!ran.ok) {
            state.SkipWithError(ran.error.c_str());
            break;
        }
        state.SetIterationTime(ran.seconds);
        firstFrameMs += ran.firstFrameMs;
    }
    if (kind != Launch::Help)
        state.counters["first_frame_ms"] = benchmark::Counter(firstFrameMs, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK_CAPTURE(BM_Launch, help, Launch::Help, "")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Launch, headless_boot, Launch::Headless, "")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Launch, headless_match, Launch::Headless, "MatchScene")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Launch, offscreen_boot, Launch::Offscreen, "")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Launch, offscreen_match, Launch::Offscreen, "MatchScene")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
