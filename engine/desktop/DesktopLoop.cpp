// The windowed main loop and the offscreen screenshot.
#include "engine/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/desktop/FramePacer.h"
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
// A sleep may wake this late; the last part of a wait is spent yielding instead.
constexpr std::chrono::microseconds kSleepSlack{1500};

SteadyClock::duration Seconds(double s) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

// Waits until `until`, neither much before nor after.
void SleepUntil(SteadyClock::time_point until) {
    if (until - SteadyClock::now() > kSleepSlack) std::this_thread::sleep_until(until - kSleepSlack);
    while (SteadyClock::now() < until) std::this_thread::yield();
}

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
    RenderScale::LoadSaved();

    // The swap interval cannot be trusted (a virtual display ignores it), so the loop keeps its
    // own pace: at most the display's rate, or the slower one the machine sustains, held steady.
    FramePacer pacer(kFrameSeconds, window.SwapWaitsForDisplay());
    auto last = SteadyClock::now() - Seconds(kFrameSeconds);
    auto next = SteadyClock::now();
    while (window.PumpEvents(engine.GetInput()) && (!keepRunning || keepRunning())) {
        const auto start = SteadyClock::now();
        const double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        engine.RunFrame(dt);
        window.Swap();
        // The driver may not queue frames ahead: a queued frame's cost would show up a frame or
        // two later, in the middle of another's, and the pace could never settle.
        window.WaitForGpu();
        if (engine.Failed() || App::QuitRequested()) break;
        const auto done = SteadyClock::now();
        pacer.Record(std::chrono::duration<double>(done - start).count());
        // Frames start on a steady beat; one that ran late starts the next at once rather than
        // catching up, and the beat restarts from there.
        next = std::max(next + Seconds(pacer.IntervalSeconds()), done);
        SleepUntil(next);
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
