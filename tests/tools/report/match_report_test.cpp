// The match report off the pitch: an object whose position is not a number, or far out of the
// world, is flagged in any scene (a NaN passes every plain comparison), and play left "ready" in
// the shared match state does not count as open play on a screen without a match.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "support/Harness.h"
#include "tools/report/MatchReport.h"

using namespace game;

namespace {

struct Watched {
    test::Harness h;
    MatchReport report{h.Engine()};

    explicit Watched(void (*build)(eng::World&)) {
        h.BuildScene("Menu", build);
        h.Engine().AddAfterFrame([this] { report.AfterFrame(); });
    }
    bool Warned(const std::string& part) const {
        for (const std::string& w : report.Summary().warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(MatchReport, FlagsObjectsWhosePositionIsNotANumberOrOutOfTheWorld) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    Watched w([](eng::World& world) {
        world.CreateObject("Steady").transform.SetPosition({60, 2, -30});
        world.CreateObject("Lost").transform.SetPosition({0, NaN, 0});
        world.CreateObject("Gone").transform.SetPosition({0, 0, -1e6f});
        world.CreateObject("Endless").transform.SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
        eng::GameObject& holder = world.CreateObject("Holder");
        holder.transform.SetPosition({450, 0, 0});
        world.CreateObject("Hand", &holder).transform.SetPosition({520, 0, 0});
    });
    w.h.Step(30);
    const PositionWatch::Figures& f = w.report.Summary().positions;
    EXPECT_EQ(f.objects, 4) << "each bad object counts once, however many frames it stays bad";
    EXPECT_EQ(f.frames, 30);
    ASSERT_EQ(f.first.size(), 4u);
    EXPECT_EQ(f.first[0].object, "Lost");
    EXPECT_EQ(f.first[0].scene, "Menu");
    EXPECT_TRUE(std::isnan(f.first[0].at.y));
    EXPECT_EQ(f.first[3].object, "Holder/Hand") << "a child is placed by its parent";
    EXPECT_EQ(f.farthestObject, "Holder");
    EXPECT_TRUE(w.Warned("4 objects had a position that is not a number"));
    EXPECT_TRUE(w.Warned("Gone at (0.0, 0.0, -1000000.0) in Menu"));
    EXPECT_FALSE(w.Warned("Steady"));

    // An object that goes bad later is caught when it does.
    w.h.World().Find("Steady")->transform.SetPosition({NaN, NaN, NaN});
    w.h.Step();
    EXPECT_EQ(w.report.Summary().positions.objects, 5);
}

TEST(MatchReport, CountsNoOpenPlayWithoutAMatch) {
    Watched w([](eng::World& world) { world.CreateObject("Title"); });
    GameManager::SharedObject().IsGameReady = true;
    w.h.StepSeconds(2);
    const MatchReport::Figures f = w.report.Summary();
    EXPECT_NEAR(f.seconds, 2, 1e-3);
    EXPECT_EQ(f.openPlay, 0);
    EXPECT_EQ(f.restarts + f.stoppages, 0);
    EXPECT_EQ(f.positions.objects, 0);
}

}  // namespace
