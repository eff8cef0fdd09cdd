// The renderer: the cameras' views, then the interface, with the frame's counts.
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Font.h"
#include "engine/render/GpuCache.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/SceneDrawer.h"

namespace eng {

// Holds the GPU caches and the two drawers, and runs them in a fixed order each frame. Nothing is
// drawn until Initialise succeeds, nor after Release. A frame advances the cache, passes its frame
// number to the scene drawer, draws the cameras in list order and then the interface. One stats
// record travels through all of these steps and is recorded at the end.
struct Renderer::Impl {
    GpuCache cache;
    FontCache fonts;
    SceneDrawer scene;
    InterfaceDrawer interface;
    RenderStats stats;
    bool initialised = false;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() { Release(); }

bool Renderer::Initialise(std::string& error) {
    Impl& m = *impl_;
    // The || stops at the first failure, so `error` keeps the reason from the drawer that failed.
    if (!m.scene.Initialise(error) || !m.interface.Initialise(error)) return false;
    std::string fontError;
    if (!m.fonts.Load(fontError)) Log::Error("Renderer: " + fontError + "; text will not be drawn");
    m.initialised = true;
    return true;
}

bool Renderer::IsInitialised() const { return impl_->initialised; }

void Renderer::Release() {
    Impl& m = *impl_;
    // Makes a second call do nothing, so the destructor may follow an explicit Release().
    if (!m.initialised) return;
    m.scene.Release();
    m.interface.Release();
    m.fonts.ReleaseGl();
    m.cache.Release();
    m.initialised = false;
}

const RenderStats& Renderer::Stats() const { return impl_->stats; }

void Renderer::DrawScene(EngineContext& engine, int width, int height) {
    Impl& m = *impl_;
    // Cleared before the early return, so a skipped frame reports zeros instead of the previous
    // frame's counts.
    m.stats = {};
    if (!m.initialised || width <= 0 || height <= 0) return;
    m.cache.BeginFrame();
    m.scene.BeginFrame(m.cache.Frame());

    const std::vector<Camera*> cameras = Camera::Drawing(engine.GetWorld());
    // Whatever no camera covers is black; a first camera that clears the whole screen makes
    // that clear unnecessary (it costs a millisecond on a software GL).
    const bool covered = !cameras.empty() && !cameras.front()->clearDepthOnly &&
                         cameras.front()->PixelRect(width, height) ==
                             (Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    // On a 1280 x 720 target, a first camera covering only 640 x 720 fails the comparison, so the
    // whole target is cleared.
    if (!covered) {
        glViewport(0, 0, width, height);
        // glClear obeys the depth mask; with writes off, the old depth would stay.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // Read once, so every camera shows the crowds at the same point of their motion.
    const float time = engine.GetClock().Now();
    for (const Camera* c : cameras) m.scene.Draw(*c, engine.GetWorld(), width, height, time, m.cache, m.stats);

    m.interface.Draw(engine, width, height, m.cache, m.fonts, m.stats);
    DrawStats::Record(m.stats);
}

}  // namespace eng
