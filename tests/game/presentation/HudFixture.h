// The match scene as the tests of the overlay drive it: loaded from its files, with the places a
// test taps on and the screens the buttons lead to stood in by empty scenes, so a test sees only
// the match's own decisions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "support/Harness.h"

using namespace game;

namespace test {

struct MatchScreen {
    // Its own headless game, or one a test has set up already (with the ads object, say).
    std::unique_ptr<Harness> own;
    Harness& h;

    // The screens the match can hand over to; each is an empty scene here.
    static constexpr const char* Destinations[] = {"MainMenu", "MatchesScene", "FinalCeleberation", "KickOffScene"};

    MatchScreen() : own(std::make_unique<Harness>()), h(*own) { StandInDestinations(); }
    explicit MatchScreen(Harness& game) : h(game) { StandInDestinations(); }

    void StandInDestinations() {
        for (const char* name : Destinations) h.Engine().GetScenes().RegisterBuilder(name, [](eng::World&) {});
    }

    void Load() {
        h.LoadScene("MatchScene");
        // The first frame runs every first-frame hook, so the pause panel has hidden itself.
        h.Step();
    }

    eng::GameObject* Find(const std::string& path) const { return h.Engine().GetWorld().FindPath(path); }

    // A person's tap on a shown button: down on its centre, up a frame later.
    void Tap(const std::string& path) {
        eng::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        const auto* button = o->GetComponent<eng::UIButton>();
        ASSERT_NE(button, nullptr) << path;
        const int w = h.Engine().ScreenWidth(), hgt = h.Engine().ScreenHeight();
        const eng::Rect r = button->ScreenRect(w, hgt);
        const eng::Vec2 at{r.x + r.width / 2, static_cast<float>(hgt) - (r.y + r.height / 2)};
        h.TouchDown(7, at);
        h.Step();
        h.TouchUp(7, at);
        h.Step();
    }

    // Ends the half being played on the next frame, as the clock passing its length would.
    void EndHalf() {
        GameManager::SharedObject().GameTime = 100000;
        h.Step();
    }

    std::string Scene() const { return eng::Scenes::ActiveName(); }
    bool Shown(const std::string& path) const {
        eng::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
};

}  // namespace test
