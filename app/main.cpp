// The kickabout program: parses the command line, sets the engine up and runs the game.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrefStore.h"
#include "game/GameSetup.h"

namespace {

struct Options {
    bool headless = false;
    std::string scene;
    double seconds = 0;
    unsigned seed = 0;
    double dt = 1.0 / 60.0;
    std::string prefs;
};

int RunHeadless(const Options& opt) {
    eng::EngineOptions eo;
    eo.headless = true;
    eo.fixedFrameSeconds = opt.dt;
    eo.seed = opt.seed;
    eng::Engine engine(eo);

    eng::PrefStore store;
    store.Open(opt.prefs.empty() ? eng::Paths::PrefsFile() : opt.prefs);
    eng::Prefs::Use(&store);

    std::string error;
    if (!game::Initialise(engine, eng::Paths::AssetDir(), error)) {
        eng::Log::Error(error);
        return 2;
    }
    std::string scene = opt.scene;
    if (scene.empty()) scene = engine.GetScenes().BuildList().front();
    // A scene that cannot be started has already said why in the error log.
    if (!game::StartScene(engine, scene, error)) return 2;
    const auto frames = static_cast<long>(opt.seconds / opt.dt + 0.5);
    for (long i = 0; i < frames && !engine.Failed() && !eng::App::QuitRequested(); ++i) engine.RunFrame(opt.dt);
    eng::Prefs::Use(nullptr);
    return engine.Failed() ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kickabout: arcade football"};
    Options opt;
    cli.add_flag("--headless", opt.headless, "Run without a window or sound");
    cli.add_option("--scene", opt.scene, "Start this scene instead of the boot scene");
    cli.add_option("--seconds", opt.seconds, "Run for this many seconds of game time, then quit")
        ->check(CLI::Range(0.0, 1e7));
    cli.add_option("--seed", opt.seed, "Seed of the random generator (same seed, same run)");
    cli.add_option("--dt", opt.dt, "Headless frame time in seconds")->check(CLI::Range(0.0005, 0.25));
    cli.add_option("--prefs", opt.prefs, "Preference file to use instead of the one in the config folder");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!opt.headless) {
        // The window arrives with the renderer; until then every run is headless.
        std::fputs("kickabout: no window yet; running headless\n", stderr);
    }
    return RunHeadless(opt);
}
