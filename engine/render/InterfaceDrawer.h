// The 2D part of the renderer: overlay elements, the retained interface, the virtual joystick,
// the interface pass's immediate-mode draws, the keyboard focus and the notice line, in one order
// by layer, batched into as few draw calls as the textures allow.
#pragma once

#include <memory>
#include <string>

namespace eng {

class EngineContext;
class FontCache;
class GpuCache;
class Interface;
class VirtualJoystick;
struct RenderStats;

class InterfaceDrawer {
public:
    InterfaceDrawer();
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    bool Initialise(std::string& error);
    // The whole interface: overlays (by their z, lowest first), then by layer the retained
    // elements, the joysticks, the interface pass's immediate-mode draws (at ImmediateLayer), the
    // keyboard focus and the notice line.
    void Draw(EngineContext& engine, int width, int height, GpuCache& cache, FontCache& fonts, RenderStats& stats);
    void Release();

private:
    void DrawJoystick(EngineContext& engine, const VirtualJoystick& joystick, int width, int height, GpuCache& cache);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
