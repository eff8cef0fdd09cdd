// The kickabout program: parses the command line, sets the engine up and runs the game in a
// window (or a browser page), headless, or for one screenshot.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/Window.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/WebLoop.h"
#endif
#include "engine/platform/App.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameReadout.h"
#include "engine/runtime/FrameStats.h"
#include "engine/services/AdSimulation.h"
#include "game/GameSetup.h"
#include "game/core/Tags.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/team/GameUIHandler.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/GamePilot.h"
#include "tools/report/MatchReport.h"

using namespace game;

namespace {

struct Options {
    bool headless = false;
    std::string scene;
    double seconds = 0;
    long frames = 0;
    unsigned seed = 0;
    double dt = 1.0 / 60.0;
    std::string prefs;
    std::string screenshot;
    std::string size = "1280x720";
    std::string renderScale;
    bool autoplay = false;
    bool report = false;
    bool debug = false;
    bool stats = false;
    bool unlockCup = false;
};

// "WxH" into two sizes; false if it is not two whole numbers from 16 to 8192.
bool ParseSize(const std::string& text, int& w, int& h) {
    int n = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &n) != 2 || n != static_cast<int>(text.size())) return false;
    return w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

// Blocks from this size up get pages of their own. Lower, the GL's per-frame blocks would be
// mapped and unmapped every frame, which costs the drawn frame about a tenth.
constexpr int BigBlockBytes = 1024 * 1024;

// Loading a scene leaves the heap full of freed temporaries (scene files, meshes, the GL's shader
// builds), which the allocator keeps for itself: they go back to the system once a scene has
// come in and drawn its first frames, and again once the GL has built what its views need.
class HeapTrim {
public:
    explicit HeapTrim(eng::Engine& engine) : engine_(engine) {}
    void AfterFrame() {
        const std::string& active = engine_.GetScenes().ActiveSceneName();
        if (active != scene_) {
            scene_ = active;
            framesIn_ = 0;
        }
        ++framesIn_;
        if (framesIn_ == FirstTrimFrames || framesIn_ == SettledTrimFrames) Trim();
    }

private:
    static constexpr long FirstTrimFrames = 3;
    static constexpr long SettledTrimFrames = 180;
    static void Trim() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    eng::Engine& engine_;
    std::string scene_;
    long framesIn_ = 0;
};

// What a run sets up around the engine, in the order it is torn down again (last member first).
// On the desktop it lives for Run; in the browser, for the page.
struct Session {
    explicit Session(const eng::EngineOptions& eo) : engine(eo) {}
    eng::Engine engine;
    eng::PrefStore store;
    struct Unwire {
        ~Unwire() { eng::Prefs::Use(nullptr); }
    } unwire;
    std::unique_ptr<Autopilot> autopilot;
    std::unique_ptr<GamePilot> gamePilot;
    std::unique_ptr<MatchReport> report;
    std::unique_ptr<eng::FrameStats> stats;
    std::unique_ptr<eng::FrameReadout> readout;
    std::unique_ptr<HeapTrim> trim;
};

// A number from RenderScale::Min to Max, nothing after it; false otherwise.
bool ParseRenderScale(const std::string& text, float& scale) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    if (v < eng::RenderScale::Min || v > eng::RenderScale::Max) return false;
    scale = static_cast<float>(v);
    return true;
}

int Run(const Options& opt, int width, int height) {
    eng::EngineOptions eo;
    eo.headless = opt.headless || !opt.screenshot.empty();
    eo.audioDevice = !eo.headless;
    eo.fixedFrameSeconds = opt.dt;
    eo.seed = opt.seed;
    eo.screenWidth = width;
    eo.screenHeight = height;
    auto session = std::make_unique<Session>(eo);
    eng::Engine& engine = session->engine;

    eng::PrefStore& store = session->store;
    // The autopilot's matches never touch the player's own store (a directly started match is
    // played as a cup match and would write cup results): without --prefs it plays on a store
    // that lives in memory only.
    if (!opt.prefs.empty()) store.Open(opt.prefs);
    else if (!opt.autoplay) store.Open(eng::Paths::PrefsFile());
    eng::Prefs::Use(&store);

    std::string error;
    if (!game::Initialise(engine, eng::Paths::AssetDir(), error)) {
        eng::Log::Error(error);
        return 2;
    }
    GameUIHandler::showDebug = opt.debug;
    GameSelectionHandler::isTournamentUnlocked = opt.unlockCup;
    const std::string scene = !opt.scene.empty() ? opt.scene : engine.GetScenes().BuildList().front();
    // A scene that cannot be started has already said why in the error log.
    if (!game::StartScene(engine, scene, error)) return 2;

    // Frame timing attaches before the tools: a frame's work counts the autopilot's input (a
    // player's hand) but not the report's look at the result.
    if (opt.stats || opt.debug) session->stats = std::make_unique<eng::FrameStats>(engine);
    if (opt.debug) session->readout = std::make_unique<eng::FrameReadout>(engine, *session->stats);
    auto printStats = [&] {
        if (opt.stats) session->stats->Print(stdout);
    };

    // Tools that play or watch the match attach here (engine.AddBeforeFrame / AddAfterFrame),
    // so they work the same in every kind of run below. They live until the run ends.
    // Started on the match scene, the autopilot plays that one match; anywhere else it plays the
    // whole game through its screens.
    if (opt.autoplay && scene == scenes::MatchScene) {
        session->autopilot = std::make_unique<Autopilot>(engine, opt.seed);
        engine.AddBeforeFrame([pilot = session->autopilot.get()] { pilot->BeforeFrame(); });
    } else if (opt.autoplay) {
        session->gamePilot = std::make_unique<GamePilot>(engine, opt.seed);
        engine.AddBeforeFrame([pilot = session->gamePilot.get()] { pilot->BeforeFrame(); });
    }
    MatchReport* report = nullptr;
    if (opt.report) {
        session->report = std::make_unique<MatchReport>(engine);
        report = session->report.get();
        engine.AddAfterFrame([report] { report->AfterFrame(); });
    }

    if (!opt.screenshot.empty()) {
        const bool drawn = eng::RenderScreenshot(engine, width, height, opt.seconds, opt.screenshot, error);
        printStats();
        if (!drawn) {
            eng::Log::Error(error);
            return 2;
        }
        return 0;
    }

    if (eo.headless) {
        auto frames = static_cast<long>(opt.seconds / opt.dt + 0.5);
        if (opt.frames > 0 && (opt.seconds <= 0 || opt.frames < frames)) frames = opt.frames;
        for (long i = 0; i < frames && !engine.Failed() && !eng::App::QuitRequested(); ++i) engine.RunFrame(opt.dt);
        if (report) report->Print(stdout);
        printStats();
        return engine.Failed() ? 2 : 0;
    }

    session->trim = std::make_unique<HeapTrim>(engine);
    engine.AddAfterFrame([trim = session->trim.get()] { trim->AfterFrame(); });
    eng::WindowOptions wo;
    wo.width = width;
    wo.height = height;
#if defined(__EMSCRIPTEN__)
    // The page calls the frames from now on; the session goes with it.
    return eng::RunInBrowser(engine, wo, std::shared_ptr<void>(std::move(session)));
#else
    // The frames' own time, not game time: a dialog that pauses the game (the consent form on a
    // first launch) must not keep a scripted run going for ever.
    const double limit = opt.seconds;
    const long frameLimit = opt.frames;
    long framesRun = 0;
    const int code = eng::RunWindowed(engine, wo, [&] {
        return (limit <= 0 || eng::Time::RealTime() < limit) && (frameLimit <= 0 || framesRun++ < frameLimit);
    });
    printStats();
    return code;
#endif
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Big blocks (decoded sound, the device's copies of it, large vertex arrays) are mapped on
    // their own and handed back the moment they are freed; left to itself the allocator raises
    // this bar after the first big free and keeps such blocks in the heap, where their holes
    // outlive them.
    mallopt(M_MMAP_THRESHOLD, BigBlockBytes);
#endif
    CLI::App cli{"Kickabout: arcade football"};
    Options opt;
    cli.add_flag("--headless", opt.headless, "Run without a window or sound");
    cli.add_option("--scene", opt.scene, "Start this scene instead of the boot scene");
    cli.add_option("--seconds", opt.seconds,
                   "Run for this many seconds, then quit (0: until closed). Counts the frames' own time, which goes on "
                   "while the game is paused")
        ->check(CLI::Range(0.0, 1e7));
    cli.add_option("--frames", opt.frames,
                   "Run this many frames, then quit (with --seconds, whichever comes first); not for --screenshot")
        ->check(CLI::Range(0L, 1000000000L));
    cli.add_option("--seed", opt.seed, "Seed of the random generator (same seed, same run)");
    cli.add_option("--dt", opt.dt, "Headless frame time in seconds")->check(CLI::Range(0.0005, 0.25));
    cli.add_option("--prefs", opt.prefs,
                   "Preference file to use instead of the one in the config folder (with --autoplay and no --prefs: "
                   "none, the store lives in memory)");
    cli.add_option("--screenshot", opt.screenshot, "Render offscreen and write the frame at --seconds to this PNG");
    cli.add_option("--size", opt.size, "Window or screenshot size, WxH");
    cli.add_option("--render-scale", opt.renderScale,
                   fmt::format("Draw the 3D view at this share of the window's resolution, from {} to {}, and stretch "
                               "it (the interface stays sharp); wins over the settings page for this run",
                               eng::RenderScale::Min, eng::RenderScale::Max));
    cli.add_flag("--report", opt.report,
                 "Headless: watch the run's matches (and every scene's objects for impossible positions) and print the "
                 "figures at the end");
    cli.add_flag("--autoplay", opt.autoplay,
                 "Let the autopilot play: from the boot scene (or any --scene) the whole game through its screens, "
                 "again and again; with --scene MatchScene the user's side of that one match");
    cli.add_flag("--debug", opt.debug, "Show the frame time on screen, and the joystick readouts in the match");
    cli.add_flag("--stats", opt.stats,
                 "At exit, print the run's figures, one \"stats: key value\" line each: frame-time percentiles, draw "
                 "calls and triangles per drawn frame, peak resident memory, when the first frame and each scene came");
    cli.add_flag("--unlock-cup", opt.unlockCup, "Open the International Cup without watching a video (testing)");
    std::string adsProfile;
    cli.add_option("--ads", adsProfile,
                   "How the simulated ads network behaves, e.g. offline, nofill, slow, failopen or fill=0.5,latency=2");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    int width = 0, height = 0;
    if (std::string error; !adsProfile.empty() && !eng::AdSimulation::UseProfileText(adsProfile, error)) {
        std::fprintf(stderr, "--ads: %s\n", error.c_str());
        return 105;
    }
    if (!ParseSize(opt.size, width, height)) {
        std::fprintf(stderr, "--size: expected WxH with whole numbers from 16 to 8192, found \"%s\"\n",
                     opt.size.c_str());
        return 105;
    }
    if (!opt.renderScale.empty()) {
        float scale = 1;
        if (!ParseRenderScale(opt.renderScale, scale)) {
            fmt::print(stderr, "--render-scale: expected a number from {} to {}, found \"{}\"\n", eng::RenderScale::Min,
                       eng::RenderScale::Max, opt.renderScale);
            return 105;
        }
        eng::RenderScale::Override(scale);
    }
    const int code = Run(opt, width, height);
    eng::Log::Flush();
    return code;
}
