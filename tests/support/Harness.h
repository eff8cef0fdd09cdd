// A headless game for tests: an engine with the game's types and assets registered, a
// preference store in memory (or in a file the test names), captured logs, and helpers to load
// or build scenes, step frames or seconds, and inject input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PrefStore.h"
#include "engine/runtime/Engine.h"
#include "support/TimePrint.h"

namespace test {

struct HarnessOptions {
    double frameSeconds = 1.0 / 60.0;
    uint32_t seed = 1;
    // Empty: the store lives in memory only.
    std::string prefsPath;
    // Register the game's types and load the asset files (off for pure engine tests).
    bool game = true;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    eng::Engine& Engine() { return *engine_; }
    eng::World& World() { return engine_->GetWorld(); }
    eng::InputState& Input() { return engine_->GetInput(); }
    eng::PrefStore& Prefs() { return *prefs_; }
    // A fresh, empty store in place of the current one (what a first run sees).
    void ResetPrefs();

    // Starts a scene from the asset files, as the game's own start-up does. Fails the test on
    // error.
    void LoadScene(const std::string& name);
    // Registers a scene made in code and loads it now.
    void BuildScene(const std::string& name, std::function<void(eng::World&)> build);

    // From now on every frame counts as drawn (an empty 3D view is installed), so what only
    // drawing makes (the interface pass's recorded draws, the bodies' poses) is there to read.
    void DrawFrames() {
        engine_->SetDrawView([] {});
    }

    void Step(int frames = 1) { engine_->StepFrames(frames); }
    void StepSeconds(double seconds) { engine_->StepSeconds(seconds); }
    // Steps until `frame` frames have run since the engine started (none if they already have).
    void StepToFrame(uint64_t frame) {
        while (engine_->GetClock().Frame() < frame) Step();
    }
    // Steps until `condition` holds or `maxSeconds` of frames have run; true if it held.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds);

    void PressKey(std::string_view key) { Input().KeyEvent(key, true); }
    void ReleaseKey(std::string_view key) { Input().KeyEvent(key, false); }
    // Positions in pixels, bottom-left origin.
    void TouchDown(int finger, eng::Vec2 at) { Input().FingerDown(finger, at); }
    void TouchUp(int finger, eng::Vec2 at) { Input().FingerUp(finger, at); }
    void SetJoystick(eng::Vec2 value, std::string_view control = "UJoyStick") { Input().SetJoystick(control, value); }

    const std::vector<std::string>& Log() const;
    const std::vector<std::string>& Errors() const;
    bool Logged(std::string_view line) const;
    int CountLogged(std::string_view line) const;
    void ClearLogs();

private:
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::PrefStore> prefs_;
};

// The assets folder the tests run against.
std::string AssetsDir();

}  // namespace test
