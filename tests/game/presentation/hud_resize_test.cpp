// The match screen follows the window: resized while a match runs, every part of the overlay
// lands where a match started at the new size puts it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/HudArt.h"
#include "support/Harness.h"

using namespace game;

namespace {

std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name;
    for (const eng::Transform* t = o.transform.Parent(); t; t = t->Parent()) path = t->Owner().name + "/" + path;
    return path;
}

// Where each visible part of the overlay is drawn: retained elements by object and kind, the
// radar's pitch and compass, and the joystick.
std::map<std::string, eng::Rect> Overlay(test::Harness& h) {
    std::map<std::string, eng::Rect> out;
    const int w = h.Engine().ScreenWidth(), hgt = h.Engine().ScreenHeight();
    for (const eng::UIElement* e : h.Engine().GetInterface().Elements()) {
        if (!e->Visible()) continue;
        const char* kind = dynamic_cast<const eng::UIText*>(e)     ? "text"
                           : dynamic_cast<const eng::UIButton*>(e) ? "button"
                                                                   : "image";
        out[PathOf(e->Owner()) + " " + kind] = e->ScreenRect(w, hgt);
    }
    // The icons move with the players; the map's own pictures stand still.
    for (const eng::GuiDraw& d : h.Engine().GetInterface().Draws())
        if (d.texture == RadarPitch || d.texture == RadarCompass) out["radar " + d.texture] = d.rect;
    for (const eng::VirtualJoystick* j : h.World().FindAllComponents<eng::VirtualJoystick>()) {
        const eng::Vec2 c = j->Centre(w, hgt);
        const float r = j->PixelRadius(w, hgt);
        out["joystick"] = {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    return out;
}

std::map<std::string, eng::Rect> MatchOverlay(int w, int h, int resizeToW = 0, int resizeToH = 0) {
    test::Harness game;
    game.DrawFrames();
    game.Engine().SetScreenSize(w, h);
    game.LoadScene("MatchScene");
    GameManager::SharedObject().IsGameReady = true;
    game.Step(3);
    if (resizeToW > 0) {
        game.Engine().SetScreenSize(resizeToW, resizeToH);
        game.Step(2);
    }
    return Overlay(game);
}

TEST(MatchOverlay, ResizedItMatchesAMatchStartedAtTheNewSize) {
    const struct { int w, h; } sizes[] = {{640, 360}, {960, 720}, {2400, 1080}};
    for (const auto& to : sizes) {
        const std::map<std::string, eng::Rect> fresh = MatchOverlay(to.w, to.h);
        const std::map<std::string, eng::Rect> resized = MatchOverlay(1280, 720, to.w, to.h);
        ASSERT_TRUE(fresh.count("radar hud_radar_pitch")) << "the radar is drawn in open play";
        for (const auto& [what, rect] : fresh) {
            ASSERT_TRUE(resized.count(what)) << what << " is missing after resizing to " << to.w << "x" << to.h;
            const eng::Rect& r = resized.at(what);
            EXPECT_NEAR(r.x, rect.x, 0.01) << what << " at " << to.w << "x" << to.h;
            EXPECT_NEAR(r.y, rect.y, 0.01) << what << " at " << to.w << "x" << to.h;
            EXPECT_NEAR(r.width, rect.width, 0.01) << what << " at " << to.w << "x" << to.h;
            EXPECT_NEAR(r.height, rect.height, 0.01) << what << " at " << to.w << "x" << to.h;
        }
    }
}

}  // namespace
