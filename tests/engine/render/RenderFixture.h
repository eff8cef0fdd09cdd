// A hidden window, a renderer and an offscreen picture for drawing a tiny scene and reading the
// pixels back, with small helpers to judge colours.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace eng::test {

class RenderOffscreen : public ::testing::Test {
protected:
    static constexpr int W = 640;
    static constexpr int H = 360;

    void SetUp() override {
        WindowOptions o;
        o.width = W;
        o.height = H;
        o.hidden = true;
        o.resizable = false;
        ASSERT_TRUE(window.Open(o)) << window.LastError();
        std::string error;
        ASSERT_TRUE(renderer.Initialise(error)) << error;
        ASSERT_TRUE(target.Create(W, H, error)) << error;
        engine.SetScreenSize(W, H);
        engine.SetDrawView([this] {
            target.Bind();
            renderer.DrawScene(engine, W, H);
        });
    }
    void TearDown() override { engine.SetDrawView(nullptr); }

    // One frame, drawn and read back (rows from the top).
    Image Frame() {
        engine.StepFrames(1);
        target.Bind();
        Image img;
        EXPECT_TRUE(ReadFramebuffer(W, H, img));
        return img;
    }

    GameObject& AddCamera(const Vec3& at, const Vec3& lookAt) {
        GameObject& o = engine.GetWorld().CreateObject("camera");
        o.transform.SetPosition(at);
        o.transform.LookAt(lookAt);
        o.AddComponent<Camera>().clearColor = {0, 0, 0, 1};
        return o;
    }
    GameObject& AddMesh(const char* name, const std::string& mesh, const Vec3& at, const std::string& material) {
        GameObject& o = engine.GetWorld().CreateObject(name);
        o.transform.SetPosition(at);
        o.AddComponent<MeshFilter>().mesh = mesh;
        o.AddComponent<MeshRenderer>().material = material;
        return o;
    }
    // Where a world point lands in the picture (top-left origin), through the first camera.
    Vec2 PixelOf(const Vec3& world) const {
        const Vec3 s = Camera::Drawing(const_cast<Engine&>(engine).GetWorld()).front()->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(H) - s.y};
    }

    // Declared in this order: the renderer's GL objects go before the window's context.
    Engine engine;
    Window window;
    Renderer renderer;
    RenderTarget target;
};

inline Color At(const Image& img, Vec2 p) { return img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
inline bool Reddish(Color c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }
inline bool Greenish(Color c) { return c.g > 0.2f && c.g > 1.5f * c.r && c.g > 1.5f * c.b; }
inline bool Bluish(Color c) { return c.b > 0.3f && c.b > 2 * c.r && c.b > 2 * c.g; }
inline bool Dark(Color c) { return c.r + c.g + c.b < 0.03f; }

}  // namespace eng::test
