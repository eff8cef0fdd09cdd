// What lies over what on the screen, as drawn offscreen and read back: the pause panel dims the
// whole match (its radar and joystick too), a full-screen ad covers everything the game draws,
// and the keyboard focus is a highlight round its button. Each picture comes from a player's
// keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/desktop/Window.h"
#include "engine/render/GlResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/services/AdSimulation.h"
#include "game/core/GameManager.h"
#include "game/presentation/art/GameArt.h"
#include "game/services/AdsFixture.h"
#include "tests/game/presentation/HudFixture.h"

using namespace game;

namespace {

using eng::Color;
using eng::Rect;
using eng::Vec2;

constexpr int W = 1280;
constexpr int H = 720;

float Luma(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class ScreenPicture : public ::testing::Test {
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
        ads.h.Engine().SetScreenSize(W, H);
    }
    void TearDown() override { ads.h.Engine().SetDrawView(nullptr); }

    eng::Image Frame() {
        ads.h.Engine().SetDrawView([this] {
            target.Bind();
            renderer.DrawScene(ads.h.Engine(), W, H);
        });
        ads.h.Step();
        ads.h.Engine().SetDrawView(nullptr);
        eng::Image img;
        EXPECT_TRUE(eng::ReadFramebuffer(W, H, img));
        return img;
    }

    void Press(const char* key) {
        ads.h.PressKey(key);
        ads.h.Step();
        ads.h.ReleaseKey(key);
        ads.h.Step();
    }

    // The radar's background, the interface pass's first draw in the match.
    Rect Radar() {
        const auto& draws = ads.h.Engine().GetInterface().Draws();
        return draws.empty() ? Rect{} : draws.front().rect;
    }
    const eng::VirtualJoystick* Joystick() {
        auto all = ads.h.World().FindAllComponents<eng::VirtualJoystick>();
        return all.empty() ? nullptr : all.front();
    }
    static float MeanLuma(const eng::Image& img, const Rect& r) {
        float sum = 0;
        int n = 0;
        for (float y = r.y + 4; y < r.y + r.height - 4; y += 6)
            for (float x = r.x + 4; x < r.x + r.width - 4; x += 6, ++n)
                sum += Luma(img.GetPixel(static_cast<int>(x), static_cast<int>(y)));
        return n ? sum / static_cast<float>(n) : 0;
    }

    test::AdsScene ads;
    // Declared after the harness's engine: the renderer's GL objects go before the context.
    eng::Window window;
    eng::Renderer renderer;
    eng::RenderTarget target;
};

TEST_F(ScreenPicture, ThePausePanelDimsTheRadarAndTheJoystickWithTheMatch) {
    test::MatchScreen s(ads.h);
    s.Load();
    // In play: the radar shows only then.
    GameManager::SharedObject().IsGameReady = true;
    ads.h.StepSeconds(0.5);
    const eng::Image before = Frame();
    const Rect radar = Radar();
    ASSERT_GT(radar.width, 0) << "the radar draws in the interface pass";
    const eng::VirtualJoystick* stick = Joystick();
    ASSERT_NE(stick, nullptr);
    const Vec2 c = stick->Centre(W, H);
    const float r = stick->PixelRadius(W, H) * 0.3f;
    const Rect knob{c.x - r, c.y - r, 2 * r, 2 * r};

    Press("p");
    ASSERT_TRUE(s.Shown("Hud/PausePanel")) << "P opens the pause panel";
    const eng::Image after = Frame();
    EXPECT_LT(MeanLuma(after, radar), 0.6f * MeanLuma(before, radar)) << "the radar is under the panel's shade";
    EXPECT_LT(MeanLuma(after, knob), 0.6f * MeanLuma(before, knob)) << "so is the joystick";
}

TEST_F(ScreenPicture, AnInterstitialCoversTheRadarAndTheJoystick) {
    test::MatchScreen s(ads.h);
    s.Load();
    // In play: the radar shows only then.
    GameManager::SharedObject().IsGameReady = true;
    ads.h.StepSeconds(0.5);
    const eng::Image match = Frame();
    const Rect radar = Radar();
    const eng::VirtualJoystick* stick = Joystick();
    ASSERT_NE(stick, nullptr);
    // A point on the joystick's ring that the ad's panel does not cover, only its dark shade.
    const Vec2 c = stick->Centre(W, H);
    const Vec2 ring{c.x - stick->PixelRadius(W, H) * 0.92f, c.y};
    ASSERT_GT(Luma(match.GetPixel(static_cast<int>(ring.x), static_cast<int>(ring.y))), 0.5f)
        << "the ring is drawn in the match";

    // The pause button asks for an interstitial; it comes once it has loaded.
    Press("p");
    ASSERT_TRUE(ads.StepUntilShowing(eng::AdFormat::Interstitial));
    ASSERT_TRUE(ads.h.StepUntil([] { return eng::AdSimulation::CanClose(); }, 10));
    const eng::Image ad = Frame();

    // The Close button lies partly under where the radar is; the part that the radar covered is
    // the button's own white now (sampled above the caption, whose letters are dark).
    const eng::GameObject* close = ads.h.World().FindPath("AdScreen/Close");
    ASSERT_NE(close, nullptr);
    const Rect button = close->GetComponent<eng::UIButton>()->ScreenRect(W, H);
    const Vec2 shared{std::max(button.x, radar.x) + 6, button.y + 8};
    ASSERT_TRUE(button.Contains(shared) && radar.Contains(shared)) << "the radar overlaps the Close button";
    const Color white = ad.GetPixel(static_cast<int>(shared.x), static_cast<int>(shared.y));
    EXPECT_GT(white.r, 0.95f);
    EXPECT_GT(white.g, 0.95f);
    EXPECT_GT(white.b, 0.95f);
    EXPECT_LT(Luma(ad.GetPixel(static_cast<int>(ring.x), static_cast<int>(ring.y))), 0.1f)
        << "the joystick is under the ad's shade";
}

TEST_F(ScreenPicture, TheKeyboardFocusIsAHighlightRoundItsButton) {
    ads.h.LoadScene("GameSelectionScene");
    ads.h.Step();
    auto edge = [&](const eng::Image& img, const char* path) {
        const Rect r = ads.h.World().FindPath(path)->GetComponent<eng::UIButton>()->ScreenRect(W, H);
        // Just outside the button's left edge, half-way down.
        return img.GetPixel(static_cast<int>(r.x - 6), static_cast<int>(r.y + r.height / 2));
    };
    auto gold = [](const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.35f; };
    EXPECT_FALSE(gold(edge(Frame(), "SingleMatch"))) << "no focus until a key asks for it";

    Press("right");
    eng::Image img = Frame();
    EXPECT_TRUE(gold(edge(img, "SingleMatch"))) << "the first key shows the focus on the middle button";
    Press("gamepad dpad right");
    img = Frame();
    EXPECT_TRUE(gold(edge(img, "InternationalCup")));
    EXPECT_FALSE(gold(edge(img, "SingleMatch")));
}

}  // namespace
