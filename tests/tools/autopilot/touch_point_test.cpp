// Where the autopilot's finger goes on a button: its centre when nothing lies over it, a free part
// of it when a banner covers the centre, nowhere while a dialog's shade covers all of it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Interface.h"
#include "support/Harness.h"
#include "tools/autopilot/TouchPoint.h"

namespace {

eng::UIButton& AddButton(eng::World& world, const char* name, eng::Vec2 offset, eng::Vec2 size, int layer) {
    eng::UIButton& b = world.CreateObject(name).AddComponent<eng::UIButton>();
    b.offset = offset;
    b.size = size;
    b.layer = layer;
    return b;
}

TEST(TouchPoint, FindsAFreePartOfACoveredButtonAndNoneWhenAllOfItIsCovered) {
    test::Harness h({.frameSeconds = 1.0 / 60.0, .seed = 1, .prefsPath = "", .game = false});
    h.BuildScene("Buttons", [](eng::World&) {});
    const int w = h.Engine().ScreenWidth(), hh = h.Engine().ScreenHeight();
    eng::UIButton& play = AddButton(h.World(), "Play", {0, 0}, {400, 100}, 2);
    std::optional<eng::Vec2> at = TouchPointOn(play, w, hh);
    ASSERT_TRUE(at);
    EXPECT_FLOAT_EQ(at->x, static_cast<float>(w) / 2);
    EXPECT_FLOAT_EQ(at->y, static_cast<float>(hh) / 2);

    // A banner over the middle of it: the finger goes to a part the banner leaves free.
    eng::UIButton& banner = AddButton(h.World(), "Banner", {0, 0}, {200, 100}, 1000);
    at = TouchPointOn(play, w, hh);
    ASSERT_TRUE(at);
    const eng::Vec2 onScreen{at->x, static_cast<float>(hh) - at->y};
    EXPECT_TRUE(play.ScreenRect(w, hh).Contains(onScreen));
    EXPECT_FALSE(banner.ScreenRect(w, hh).Contains(onScreen));

    // A shade over the whole screen, as under an ad: nowhere to press until it goes.
    eng::UIButton& shade = AddButton(h.World(), "Shade", {0, 0}, {20000, 20000}, 1100);
    EXPECT_FALSE(TouchPointOn(play, w, hh));
    shade.Owner().SetActive(false);
    EXPECT_TRUE(TouchPointOn(play, w, hh));
    play.interactable = false;
    EXPECT_FALSE(TouchPointOn(play, w, hh));
}

}  // namespace
