// The headless test game.
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"

using namespace game;

namespace test {

std::string AssetsDir() { return eng::Paths::AssetDir(); }

Harness::Harness(HarnessOptions options) {
    // Capture starts and is emptied before the engine exists, so lines logged during its
    // construction are kept and none are left from an earlier test.
    eng::Log::BeginCapture(false);
    eng::Log::ClearCaptured();
    eng::EngineOptions eo;
    eo.headless = true;
    eo.fixedFrameSeconds = options.frameSeconds;
    eo.seed = options.seed;
    engine_ = std::make_unique<eng::Engine>(eo);
    prefs_ = std::make_unique<eng::PrefStore>();
    if (!options.prefsPath.empty()) prefs_->Open(options.prefsPath);
    // In place before the game is initialised, so setup code that goes through Prefs gets this
    // harness's store.
    eng::Prefs::Use(prefs_.get());
    if (options.game) {
        std::string error;
        bool ok = game::Initialise(*engine_, AssetsDir(), error);
        // ASSERT_TRUE returns from its function and can't be used in a constructor, so a failed
        // setup is recorded and the test runs on.
        EXPECT_TRUE(ok) << error;
    }
}

Harness::~Harness() {
    // The engine goes first, while the store and the log capture are still there for its teardown.
    engine_.reset();
    eng::Prefs::Use(nullptr);
    eng::Log::EndCapture();
}

void Harness::ResetPrefs() {
    // The new store is never opened on a file, even if prefsPath was given; references taken from
    // Prefs() earlier are dead.
    prefs_ = std::make_unique<eng::PrefStore>();
    eng::Prefs::Use(prefs_.get());
}

void Harness::LoadScene(const std::string& name) {
    std::string error;
    bool ok = game::StartScene(*engine_, name, error);
    // This leaves only LoadScene; a caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(ok) << error;
}

void Harness::BuildScene(const std::string& name, std::function<void(eng::World&)> build) {
    engine_->GetScenes().RegisterBuilder(name, std::move(build));
    ASSERT_TRUE(engine_->GetScenes().LoadNow(name, World()));
}

bool Harness::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Rounded to the nearest frame: 1.5 s at 1/60 s gives 90 frames.
    int frames = static_cast<int>(maxSeconds / engine_->Options().fixedFrameSeconds + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Checks the state the last frame left; with no frames to run, this is the only check.
    return condition();
}

const std::vector<std::string>& Harness::Log() const { return eng::Log::Captured(); }
const std::vector<std::string>& Harness::Errors() const { return eng::Log::CapturedErrors(); }
bool Harness::Logged(std::string_view line) const { return eng::Log::Contains(line); }
int Harness::CountLogged(std::string_view line) const {
    const auto& v = Log();
    return static_cast<int>(std::count(v.begin(), v.end(), line));
}
void Harness::ClearLogs() { eng::Log::ClearCaptured(); }

}  // namespace test
