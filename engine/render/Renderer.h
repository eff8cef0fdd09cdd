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

// The 3D view's resolution as a share of the target's, for machines that cannot fill every pixel
// at the frame rate: the view is drawn smaller and stretched over the target, while the interface
// is always drawn at full resolution. Process-wide; every renderer reads it at each frame.
class RenderScale {
public:
    static constexpr float Min = 0.5f;
    static constexpr float Max = 1.0f;
    // The preference the setting is kept under, as a whole percentage from 50 to 100.
    static constexpr const char* PrefKey = "renderScale";

    // Values outside [Min, Max] are clamped into it.
    static void Set(float scale);
    static float Get();
    // The same as a whole percentage, as the preference keeps it.
    static int Percent();
    static void SetPercent(int percent);
    // Fixes the scale for the whole run (the command line): LoadSaved leaves it alone, Set still
    // changes it.
    static void Override(float scale);
    // Takes the stored preference unless the scale was overridden. A stored value outside 50 to
    // 100 is reported once, naming the preference file, and full resolution is used.
    static void LoadSaved();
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
    // Every camera's view on a width x height target.
    void DrawCameras(EngineContext& engine, int width, int height);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
