// The stoppage watch tells a restart that does not come from a kick-off taker still walking back.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/team/PlayerPosition.h"
#include "support/Harness.h"
#include "tools/report/StoppageWatch.h"

using namespace game;

namespace {

TEST(StoppageWatch, TheUserKickOffTakersWalkBackIsNotCountedAsWaiting) {
    test::Harness h({.frameSeconds = 1.0 / 60.0, .seed = 1, .prefsPath = "", .game = true});
    h.LoadScene("MatchScene");
    PlayerPosition::PlayerTurn = true;
    StoppageWatch watch;
    h.Engine().AddAfterFrame([&] {
        GameManager::SharedObject().IsGameReady = false;  // nobody takes the kick-off
        watch.Sample(h.World(), nullptr, eng::Time::Now(), eng::Time::DeltaTime());
    });
    eng::GameObject* taker = nullptr;
    for (eng::GameObject* p : h.World().FindAllWithTag("Player"))
        if (p->GetComponent<PlayerPosition>()) taker = p;
    ASSERT_NE(taker, nullptr);

    // Three seconds on the spot, then the taker is sent 26 units away: it walks back at 3.25
    // units per second (8 s) and waits there for the rest.
    h.StepSeconds(3);
    taker->transform.SetPosition(taker->transform.Position() + eng::Vec3{-26, 0, 0});
    h.StepSeconds(17);

    const StoppageWatch::Figures f = watch.Summary();
    EXPECT_NEAR(f.longestStoppage, 20, 0.1);
    EXPECT_EQ(f.longestStoppageKind, "kick-off");
    EXPECT_NEAR(f.longestWait, 20 - 26 / 3.25, 0.5);
    EXPECT_EQ(f.longestWaitKind, "kick-off");
}

}  // namespace
