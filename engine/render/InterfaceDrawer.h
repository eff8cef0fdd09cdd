// The 2D part of the renderer: overlay elements, the retained interface, the virtual joystick
// and the interface pass's immediate-mode draws, batched into as few draw calls as the textures
// allow.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Engine;
class FontCache;
class GpuCache;
class Interface;
struct RenderStats;

class InterfaceDrawer {
public:
    InterfaceDrawer();
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    bool Initialise(std::string& error);
    // Overlays (by their z, lowest first), then the retained elements (by layer), then the
    // joystick.
    void DrawRetained(Engine& engine, int width, int height, GpuCache& cache, FontCache& fonts, RenderStats& stats);
    void DrawImmediate(const Interface& ui, int width, int height, GpuCache& cache, RenderStats& stats);
    void Release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
