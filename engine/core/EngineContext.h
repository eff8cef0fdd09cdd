// What the layers below the engine's frame function reach their running engine through: the
// clock, the scheduler, the world, input, scenes, the interface and the screen. `Engine`
// (engine/runtime) is the one implementation; the layers it calls never include it.
#pragma once

#include <cstdint>

namespace eng {

class Clock;
class Scheduler;
class World;
class InputState;
class SceneManager;
class Interface;

struct EngineOptions {
    // Headless: no window, no sound device, a fixed frame time so runs repeat.
    bool headless = true;
    double fixedFrameSeconds = 1.0 / 60.0;
    // A measured frame longer than this (a stall, a debugger) counts as this long.
    double maxFrameSeconds = 0.1;
    // Catch-up cap: physics steps in one frame.
    int maxPhysicsStepsPerFrame = 8;
    uint32_t seed = 0;
    bool audioDevice = false;
    int screenWidth = 1280;
    int screenHeight = 720;
};

class EngineContext {
public:
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The engine constructed last and not yet destroyed; nullptr outside one.
    static EngineContext* CurrentOrNull();
    // The same, for code that only runs inside an engine.
    static EngineContext& Current();

    virtual const EngineOptions& Options() const = 0;
    virtual Clock& GetClock() = 0;
    virtual Scheduler& GetScheduler() = 0;
    virtual World& GetWorld() = 0;
    virtual InputState& GetInput() = 0;
    virtual SceneManager& GetScenes() = 0;
    virtual Interface& GetInterface() = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Whether this frame is drawn: a renderer has put its 3D view in (a window, the frame of a
    // screenshot). Headless runs and tests draw nothing, and the work whose only output is pixels
    // (posing the bodies, recording the interface pass) waits for a frame that is. No rule may
    // read the answer: a match plays the same drawn or not.
    virtual bool DrawsFrames() const = 0;

protected:
    EngineContext() = default;
    virtual ~EngineContext() = default;
    // Makes `context` the current engine and returns the one it replaces.
    static EngineContext* MakeCurrent(EngineContext* context);
};

// The screen size in pixels.
class Screen {
public:
    static int Width();
    static int Height();
};

}  // namespace eng
