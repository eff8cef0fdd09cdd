// Running the engine in a browser page: the browser calls the frame function once per display
// refresh instead of a loop of our own, so nothing here blocks.
#pragma once

#include <memory>

namespace eng {

class Engine;
struct WindowOptions;

// Opens the page's canvas as the window (WebGL 2, following the page's size and pixel ratio) and
// hands the frame function to the browser. Returns at once with 0 while the page runs the game,
// or 1 when no canvas context or renderer could be had (the reason goes to the error log).
// `owner` keeps the engine and whatever the run set up around it alive for the life of the page.
int RunInBrowser(Engine& engine, const WindowOptions& options, std::shared_ptr<void> owner);

}  // namespace eng
