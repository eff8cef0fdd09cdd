// The browser's frame function around the engine, and what the page learns from it.
#include "engine/web/WebLoop.h"

#include <algorithm>

#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/desktop/Window.h"
#include "engine/platform/App.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

// A tab in the background gets no frames; coming back must not read as one frame of that length.
constexpr double kLongestFrameSeconds = 0.25;
constexpr double kMillisecondsPerSecond = 1000.0;

// Lives for the page: the browser holds only a pointer to it.
struct BrowserRun {
    Engine* engine = nullptr;
    std::shared_ptr<void> owner;
    Window window;
    Renderer renderer;
    double lastMs = 0;
    bool drewFirst = false;
};

// The page (app/web/pre.js) times the first frame and shows a notice when the game stops.
EM_JS(void, TellPageFirstFrame, (), {
    if (Module["kickaboutFirstFrame"]) Module["kickaboutFirstFrame"]();
});
EM_JS(void, TellPageStopped, (int failed), {
    if (Module["kickaboutStopped"]) Module["kickaboutStopped"](failed);
});

void Frame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    Engine& engine = *run.engine;
    run.window.PumpEvents(engine.GetInput());
    const double nowMs = emscripten_get_now();
    const double dt = std::clamp((nowMs - run.lastMs) / kMillisecondsPerSecond, 0.0, kLongestFrameSeconds);
    run.lastMs = nowMs;
    engine.RunFrame(dt);
    run.window.Swap();
    if (!run.drewFirst) {
        run.drewFirst = true;
        TellPageFirstFrame();
    }
    // The browser shows each line as it comes; a repeated line's count waits for a different one.
    if (engine.Failed() || App::QuitRequested()) {
        emscripten_cancel_main_loop();
        Log::Write(engine.Failed() ? "The game stopped after an error" : "The game has ended");
        Log::Flush();
        TellPageStopped(engine.Failed() ? 1 : 0);
    }
}

}  // namespace

int RunInBrowser(Engine& engine, const WindowOptions& options, std::shared_ptr<void> owner) {
    // Made once and never freed: the browser calls Frame with it until the page goes away.
    auto* run = new BrowserRun;
    run->engine = &engine;
    run->owner = std::move(owner);
    if (!run->window.Open(options)) {
        Log::Error("Window: " + run->window.LastError());
        return 1;
    }
    std::string error;
    if (!run->renderer.Initialise(error)) {
        Log::Error("Renderer: " + error);
        return 1;
    }
    engine.SetScreenSize(run->window.Width(), run->window.Height());
    // A rotated phone, a resized window or another pixel ratio: the canvas has new pixels.
    run->window.onResize = [&engine](int w, int h) {
        engine.SetScreenSize(w, h);
        Log::Write("The page is now " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
    };
    run->window.onPaused = [&engine](bool paused) { engine.SetApplicationPaused(paused); };
    engine.SetDrawView([run] { run->renderer.DrawScene(*run->engine, run->window.Width(), run->window.Height()); });
    Log::Write(std::string("Running in ") + host::Name() + ": " + std::to_string(run->window.Width()) + "x" +
               std::to_string(run->window.Height()) + " pixels, WebGL 2");
    run->lastMs = emscripten_get_now();
    // 0 frames a second: the browser's own refresh (requestAnimationFrame). Not simulating an
    // endless loop, so this returns and main ends while the page keeps calling Frame.
    emscripten_set_main_loop_arg(Frame, run, 0, 0);
    return 0;
}

}  // namespace eng
