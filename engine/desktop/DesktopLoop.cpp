// The windowed main loop and the offscreen screenshot.
#include "engine/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/desktop/Window.h"
#include "engine/platform/App.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options, std::function<bool()> keepRunning) {
    // Declared in this order so the renderer's GL objects go before the window's context.
    Window window;
    if (!window.Open(options)) {
        Log::Error("Window: " + window.LastError());
        return 1;
    }
    Renderer renderer;
    std::string error;
    if (!renderer.Initialise(error)) {
        Log::Error("Renderer: " + error);
        return 1;
    }
    engine.SetScreenSize(window.Width(), window.Height());
    window.onResize = [&engine](int w, int h) { engine.SetScreenSize(w, h); };
    window.onPaused = [&engine](bool paused) { engine.SetApplicationPaused(paused); };
    engine.SetDrawView([&] { renderer.DrawScene(engine, window.Width(), window.Height()); });

    const auto budget = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto last = SteadyClock::now() - budget;
    auto next = SteadyClock::now();
    while (window.PumpEvents(engine.GetInput()) && (!keepRunning || keepRunning())) {
        const auto now = SteadyClock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.RunFrame(dt);
        window.Swap();
        if (engine.Failed() || App::QuitRequested()) break;
        // The swap interval cannot be trusted (a virtual display ignores it), so the loop keeps
        // its own pace; a frame that ran late starts the next at once rather than catching up.
        next = std::max(next + budget, now);
        std::this_thread::sleep_until(next);
    }
    engine.SetDrawView(nullptr);
    renderer.Release();
    return engine.Failed() ? 2 : 0;
}

bool RenderScreenshot(Engine& engine, int width, int height, double seconds, const std::string& pngPath,
                      std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture size must be positive, not " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    Window window;
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.resizable = false;
    options.hidden = true;
    if (!window.Open(options)) {
        error = window.LastError();
        return false;
    }
    Renderer renderer;
    RenderTarget target;
    if (!renderer.Initialise(error) || !target.Create(width, height, error)) return false;

    engine.SetScreenSize(width, height);
    // Only the last frame is drawn: the picture of a frame depends on nothing drawn before it.
    const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long i = 0; i + 1 < frames && !engine.Failed(); ++i) engine.RunFrame(kFrameSeconds);
    engine.SetDrawView([&] {
        target.Bind();
        renderer.DrawScene(engine, width, height);
    });
    engine.RunFrame(kFrameSeconds);
    engine.SetDrawView(nullptr);
    target.Bind();

    Image picture;
    const bool read = ReadFramebuffer(width, height, picture);
    target.Destroy();
    renderer.Release();
    if (!read) {
        error = "cannot read the picture back";
        return false;
    }
    if (!Window::SavePng(pngPath, picture)) {
        error = "cannot write " + pngPath;
        return false;
    }
    return true;
}

}  // namespace eng
