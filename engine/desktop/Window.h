// The desktop window: an SDL window with a GL context, its events turned into engine input, and
// reading the picture back. With no display (DISPLAY unset) it opens on SDL's offscreen driver,
// which still gives a GL context, so screenshots work on a machine without an X server.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class InputState;
struct Image;

struct WindowOptions {
    std::string title = "Kickabout";
    // Window size in pixels; landscape by default.
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Not shown on screen (screenshots and tests draw into their own framebuffer).
    bool hidden = false;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its GL context current. On failure LastError() says why.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const;
    const std::string& LastError() const;
    // True when the context is desktop GL (3.3 core), false for GLES 3.0.
    bool IsDesktopGl() const;

    // Drawable size in pixels.
    int Width() const;
    int Height() const;

    // Feeds every pending event to `input`: keys by name ("a".."z", "space", "escape", "up", the
    // back button as "escape"), the mouse as finger 0 and touches as fingers 1 and up (positions
    // from the bottom-left), the gamepad's left stick and its buttons as the keys "gamepad a",
    // "gamepad b", "gamepad x", "gamepad y", "gamepad start", "gamepad back" and "gamepad dpad
    // up" (down, left, right). False once the window has been asked to close.
    bool PumpEvents(InputState& input);
    // Minimised or focus lost (true), restored or focus back (false).
    std::function<void(bool paused)> onPaused;
    // The drawable size changed.
    std::function<void(int width, int height)> onResize;

    void Swap();
    // Whether a swap waits for the display's next refresh (false on a virtual display, which
    // refuses the swap interval).
    bool SwapWaitsForDisplay() const;
    // Returns once the GL has finished everything asked of it so far (the swap included).
    void WaitForGpu();
    // The back buffer as drawn so far this frame (call before Swap), rows from the top.
    bool ReadPixels(Image& out);
    // Writes an RGBA image as a PNG file.
    static bool SavePng(const std::string& path, const Image& image);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
