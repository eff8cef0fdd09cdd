// A headless game for the screen-flow tests, with the moves a player makes: tapping an
// interface button where it is drawn, and the back key.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Interface.h"
#include "support/Harness.h"

namespace flowtest {

struct Flow {
    test::Harness h;
    explicit Flow(test::HarnessOptions options = {}) : h(std::move(options)) {}

    std::string Scene() { return h.Engine().GetScenes().ActiveSceneName(); }

    // Starts a scene and runs its first frame.
    void Start(const std::string& name) {
        h.LoadScene(name);
        h.Step();
    }

    // Presses and lets go of the button at `path` with a finger at its centre, then runs the
    // frame in which a scene it asked for loads and the new scene's first frame.
    void Tap(const std::string& path) {
        eng::GameObject* o = h.World().FindPath(path);
        ASSERT_NE(o, nullptr) << "no object " << path << " in " << Scene();
        auto* button = o->GetComponent<eng::UIButton>();
        ASSERT_NE(button, nullptr) << path << " is not a button";
        ASSERT_TRUE(button->Visible()) << path << " is not shown";
        const int w = h.Engine().ScreenWidth(), hh = h.Engine().ScreenHeight();
        const eng::Rect r = button->ScreenRect(w, hh);
        // Touches count from the bottom-left.
        const eng::Vec2 at{r.x + r.width / 2, static_cast<float>(hh) - (r.y + r.height / 2)};
        h.TouchDown(0, at);
        h.Step();
        h.TouchUp(0, at);
        h.Step(2);
    }

    void BackKey() {
        h.PressKey("escape");
        h.Step();
        h.ReleaseKey("escape");
        h.Step(2);
    }

    template <class T>
    T* Find(const std::string& path) {
        eng::GameObject* o = h.World().FindPath(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

}  // namespace flowtest
