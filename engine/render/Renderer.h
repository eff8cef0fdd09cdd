// The renderer: draws the world through every enabled camera (low-poly flat shading, a
// directional light, flat and blob shadows, instanced crowds), then the interface on top, into
// the bound framebuffer. It needs the GL context of a Window (or any current GL 3.3 / GLES 3.0
// context) for its whole life.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class EngineContext;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int cameras = 0;
    // Meshes, textures and instance buffers sent to the GPU this frame.
    int uploads = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders and reads the fonts. False, with the reason, when the shaders do not
    // build; missing fonts only leave text undrawn (one log line).
    bool Initialise(std::string& error);
    bool IsInitialised() const;

    // The picture of a frame, as the engine's draw-view step (after the interface pass has
    // recorded its drawing): every camera's view, then the whole interface by layer (overlays,
    // images, texts, the virtual joystick, the recorded immediate-mode draws, the keyboard focus),
    // on a width x height target.
    void DrawScene(EngineContext& engine, int width, int height);

    // Since the last DrawScene.
    const RenderStats& Stats() const;

    // Frees every GL object while the context still exists (the destructor does it too).
    void Release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
