// The match as a player sees it: drawn offscreen a second into the match and read back, the
// pitch fills the middle, the halfway line shows where it projects, and each side's shirt colour
// is where its players stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Interface.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/HumanoidModel.h"
#include "support/Harness.h"

using namespace game;

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int W = 640;
constexpr int H = 360;

class MatchPicture : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterGameArt();
        eng::WindowOptions o;
        o.width = W;
        o.height = H;
        o.hidden = true;
        o.resizable = false;
        ASSERT_TRUE(window.Open(o)) << window.LastError();
        std::string error;
        ASSERT_TRUE(renderer.Initialise(error)) << error;
        ASSERT_TRUE(target.Create(W, H, error)) << error;
        h.Engine().SetScreenSize(W, H);
        h.LoadScene("MatchScene");
    }
    void TearDown() override { h.Engine().SetDrawView(nullptr); }

    eng::Image Frame() {
        h.Engine().SetDrawView([this] {
            target.Bind();
            renderer.DrawScene(h.Engine(), W, H);
        });
        h.Step();
        h.Engine().SetDrawView(nullptr);
        eng::Image img;
        EXPECT_TRUE(eng::ReadFramebuffer(W, H, img));
        return img;
    }

    // The point is under a picture of the overlay (the score bar, the radar's corner).
    bool UnderOverlay(Vec2 p) {
        for (const eng::UIElement* e : h.Engine().GetInterface().Elements()) {
            if (!e->Visible() || !dynamic_cast<const eng::UIImage*>(e)) continue;
            const eng::Rect r = e->ScreenRect(W, H);
            if (p.x >= r.x - 3 && p.x < r.x + r.width + 3 && p.y >= r.y - 3 && p.y < r.y + r.height + 3) return true;
        }
        return false;
    }

    // Where a world point lands in the picture (top-left origin), and whether it is in front.
    bool PixelOf(const Vec3& world, Vec2& out) const {
        const eng::Camera* cam = eng::Camera::Main();
        if (!cam) return false;
        const Vec3 s = cam->WorldToScreenPoint(world);
        out = {s.x, static_cast<float>(H) - s.y};
        return s.z > 0 && out.x >= 3 && out.y >= 3 && out.x < W - 3 && out.y < H - 3;
    }

    test::Harness h;
    // Declared after the harness's engine: the renderer's GL objects go before the context.
    eng::Window window;
    eng::Renderer renderer;
    eng::RenderTarget target;
};

// Some pixel within two of `p` passes `test`.
template <class Test>
bool Near(const eng::Image& img, Vec2 p, Test&& test) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (test(img.GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy))) return true;
    return false;
}

bool Green(const Color& c) { return c.g > c.r + 0.08f && c.g > c.b + 0.08f; }
bool White(const Color& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; }

TEST_F(MatchPicture, PitchLinesAndBothKitsAreWhereTheyProject) {
    h.StepSeconds(1);
    const eng::Image img = Frame();

    int green = 0, total = 0;
    for (int y = H / 3; y < H * 2 / 3; y += 4)
        for (int x = W / 4; x < W * 3 / 4; x += 4, ++total) green += Green(img.GetPixel(x, y));
    EXPECT_GT(green, total * 7 / 10) << "the pitch fills the middle of the picture";

    // The halfway line, somewhere clear of players between the centre circle and the touchline.
    int lineSeen = 0, lineTried = 0;
    for (float z = -30; z <= 30; z += 3) {
        if (std::fabs(z) < 10) continue;
        Vec2 p;
        if (!PixelOf({0, 0, z}, p) || UnderOverlay(p)) continue;
        ++lineTried;
        lineSeen += Near(img, p, White);
    }
    ASSERT_GT(lineTried, 2);
    EXPECT_GE(lineSeen * 10, lineTried * 7);

    // The user's side in team 0's yellow shirts, the computer's in team 1's red.
    int yellow = 0, red = 0, yellowTried = 0, redTried = 0;
    for (HumanoidModel* body : h.World().FindAllComponents<HumanoidModel>()) {
        if (body->keeper) continue;
        Vec2 p;
        const Vec3 chest = body->Part(HumanoidPart::Torso)->transform.TransformPoint({0, 0.22f, 0});
        if (!PixelOf(chest, p)) continue;
        if (body->team == 1) {
            ++yellowTried;
            yellow += Near(img, p, [](const Color& c) { return c.r > c.b + 0.3f && c.g > c.b + 0.25f; });
        } else {
            ++redTried;
            red += Near(img, p, [](const Color& c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; });
        }
    }
    ASSERT_GT(yellowTried, 2);
    ASSERT_GT(redTried, 2);
    EXPECT_GE(yellow * 10, yellowTried * 8);
    EXPECT_GE(red * 10, redTried * 8);

    // Above the pitch the stands and the sky, not grass.
    int upperGreen = 0;
    for (int x = 0; x < W; x += 8) upperGreen += Green(img.GetPixel(x, 2));
    EXPECT_LT(upperGreen, W / 8 / 4);
}

}  // namespace
