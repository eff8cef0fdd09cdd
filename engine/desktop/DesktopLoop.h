// Running the engine in a window, and rendering a screenshot without one.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Engine;
struct WindowOptions;

// Opens the window, draws every frame through the renderer and runs the engine on the measured
// frame time, at most 60 frames a second, or at one steady slower rate when the frames cost more
// (see FramePacer); the render scale is read from the preferences at the start. Returns when the
// window closes, `keepRunning` says false, the game quits or the engine fails: 0, or 2 when the
// engine failed, or 1 when no window or renderer could be had (the reason goes to the error log).
int RunWindowed(Engine& engine, const WindowOptions& options, std::function<bool()> keepRunning);

// Runs the engine with fixed 1/60 s frames for `seconds`, drawing each into a hidden width x
// height picture, and writes the last one to `pngPath`. False, with `error` set, when no GL
// context could be had or the file could not be written.
bool RenderScreenshot(Engine& engine, int width, int height, double seconds, const std::string& pngPath,
                      std::string& error);

}  // namespace eng
