// The renderer: the cameras' views, then the interface, with the frame's counts.
#include "engine/render/Renderer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Font.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuCache.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/SceneDrawer.h"

namespace eng {

namespace {
// Process-wide, like the setting it holds.
float renderScale = RenderScale::Max;
bool renderScaleOverridden = false;
constexpr float kPercent = 100;
int ToPercent(float scale) { return static_cast<int>(std::lround(scale * kPercent)); }
}  // namespace

void RenderScale::Set(float scale) { renderScale = std::isfinite(scale) ? std::clamp(scale, Min, Max) : Max; }
float RenderScale::Get() { return renderScale; }
int RenderScale::Percent() { return ToPercent(renderScale); }
void RenderScale::SetPercent(int percent) { Set(static_cast<float>(percent) / kPercent); }

void RenderScale::Override(float scale) {
    Set(scale);
    renderScaleOverridden = true;
}

void RenderScale::LoadSaved() {
    if (renderScaleOverridden || !Prefs::HasKey(PrefKey)) return;
    const int minPercent = ToPercent(Min), maxPercent = ToPercent(Max);
    const int percent = Prefs::GetInt(PrefKey, maxPercent);
    if (percent < minPercent || percent > maxPercent) {
        const std::string file = Prefs::Store().Path();
        Log::Error((file.empty() ? std::string("preferences") : file) + ": \"" + PrefKey +
                   "\": expected a whole percentage from " + std::to_string(minPercent) + " to " +
                   std::to_string(maxPercent) + ", found " + std::to_string(percent) + "; drawing at full resolution");
        Set(Max);
        return;
    }
    SetPercent(percent);
}

struct Renderer::Impl {
    // The 3D view at a reduced resolution, when the render scale asks for one.
    RenderTarget sceneTarget;
    std::pair<int, int> refusedTarget{0, 0};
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
    if (!m.scene.Initialise(error) || !m.interface.Initialise(error)) return false;
    std::string fontError;
    if (!m.fonts.Load(fontError)) Log::Error("Renderer: " + fontError + "; text will not be drawn");
    m.initialised = true;
    return true;
}

bool Renderer::IsInitialised() const { return impl_->initialised; }

void Renderer::Release() {
    Impl& m = *impl_;
    if (!m.initialised) return;
    m.sceneTarget.Destroy();
    m.scene.Release();
    m.interface.Release();
    m.fonts.ReleaseGl();
    m.cache.Release();
    m.initialised = false;
}

const RenderStats& Renderer::Stats() const { return impl_->stats; }

void Renderer::DrawScene(EngineContext& engine, int width, int height) {
    Impl& m = *impl_;
    m.stats = {};
    if (!m.initialised || width <= 0 || height <= 0) return;
    m.cache.BeginFrame();
    m.scene.BeginFrame(m.cache.Frame());

    // The framebuffer the caller bound (the window's or a screenshot's) gets the picture.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const float scale = RenderScale::Get();
    const int sceneW = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneH = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    const bool scaled = sceneW != width || sceneH != height;
    if (scaled) {
        const bool sized = m.sceneTarget.Width() == sceneW && m.sceneTarget.Height() == sceneH;
        // A size the GL refused is said once and drawn at full resolution, not retried each frame.
        if (!sized && m.refusedTarget != std::pair{sceneW, sceneH}) {
            std::string error;
            if (!m.sceneTarget.Create(sceneW, sceneH, error)) {
                Log::Error("Renderer: " + error + "; the 3D view is drawn at full resolution");
                m.refusedTarget = {sceneW, sceneH};
            }
        }
    }
    const bool intoSceneTarget = scaled && m.sceneTarget.Width() == sceneW && m.sceneTarget.Height() == sceneH;
    if (intoSceneTarget) m.sceneTarget.Bind();
    else glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    DrawCameras(engine, intoSceneTarget ? sceneW : width, intoSceneTarget ? sceneH : height);

    if (intoSceneTarget) {
        // Stretched over the whole target, smoothly, before the interface goes on top.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    } else if (m.sceneTarget.Width()) {
        // Back at full resolution: the smaller picture's memory goes.
        m.sceneTarget.Destroy();
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }

    m.interface.Draw(engine, width, height, m.cache, m.fonts, m.stats);
    DrawStats::Record(m.stats);
}

void Renderer::DrawCameras(EngineContext& engine, int width, int height) {
    Impl& m = *impl_;
    const std::vector<Camera*> cameras = Camera::Drawing(engine.GetWorld());
    // Whatever no camera covers is black; a first camera that clears the whole screen makes
    // that clear unnecessary (it costs a millisecond on a software GL).
    const bool covered = !cameras.empty() && !cameras.front()->clearDepthOnly &&
                         cameras.front()->PixelRect(width, height) ==
                             (Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (!covered) {
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    const float time = engine.GetClock().Now();
    for (const Camera* c : cameras) m.scene.Draw(*c, engine.GetWorld(), width, height, time, m.cache, m.stats);
}

}  // namespace eng
