// A player's walk from launch: the boot chain, the main menu, each of the three modes through
// their screens into the match scene, and the back key all the way home.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "game/flow/menus/GameSelectionHandler.h"

using namespace game;

namespace {

using flowtest::Flow;

struct Walk {
    const char* name;
    const char* mode;
    // Buttons tapped after the mode, each followed by the screen it must lead to.
    std::vector<std::pair<const char*, const char*>> steps;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class FlowSmoke : public ::testing::TestWithParam<Walk> {};

TEST_P(FlowSmoke, FromLaunchIntoTheMatch) {
    const Walk& walk = GetParam();
    Flow f;
    GameSelectionHandler::isTournamentUnlocked = true;
    f.h.LoadScene("Boot");
    // The ads' first screens answer themselves headless; they may hold game time meanwhile.
    ASSERT_TRUE(f.h.StepUntil([&] { return f.Scene() == "MainMenu"; }, 15)) << "stuck in " << f.Scene();
    f.h.Step(2);
    f.Tap("Play");
    ASSERT_EQ(f.Scene(), "GameSelectionScene");
    f.Tap(walk.mode);
    ASSERT_EQ(f.Scene(), "1stTeamSelection");
    for (const auto& [button, screen] : walk.steps) {
        f.Tap(button);
        ASSERT_EQ(f.Scene(), screen) << "after " << button;
    }
    f.Tap("KickOffButton");
    ASSERT_TRUE(f.h.StepUntil([&] { return f.Scene() == "MatchScene"; }, 20));
    f.h.StepSeconds(3);
    EXPECT_FALSE(f.h.Engine().Failed());
    EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FlowSmoke,
    ::testing::Values(
        Walk{"QuickMatch", "QuickMatch", {{"Next", "KickOffScene"}}},
        Walk{"SingleMatch", "SingleMatch", {{"Next", "2ndTeamSelection"}, {"Next", "KickOffScene"}}},
        Walk{"Cup", "InternationalCup", {{"Next", "GroupsScene"}, {"Next", "MatchesScene"}, {"Play", "KickOffScene"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FlowSmokeBack, TheBackKeyWalksEveryScreenHome) {
    Flow f;
    GameSelectionHandler::isTournamentUnlocked = true;
    f.Start("MainMenu");
    f.Tap("Play");
    f.Tap("SingleMatch");
    f.Tap("Next");
    f.Tap("Next");
    ASSERT_EQ(f.Scene(), "KickOffScene");
    for (const char* expected : {"2ndTeamSelection", "1stTeamSelection", "GameSelectionScene", "MainMenu"}) {
        f.BackKey();
        ASSERT_EQ(f.Scene(), expected);
    }

    // The cup: groups back to the team screen; a pending cup's bracket and kick-off back home.
    f.Tap("Play");
    f.Tap("InternationalCup");
    f.Tap("Next");
    ASSERT_EQ(f.Scene(), "GroupsScene");
    f.BackKey();
    ASSERT_EQ(f.Scene(), "1stTeamSelection");
    f.Tap("Next");
    f.Tap("Next");
    f.Tap("Play");
    ASSERT_EQ(f.Scene(), "KickOffScene");
    for (const char* expected : {"MatchesScene", "GameSelectionScene", "MainMenu"}) {
        f.BackKey();
        ASSERT_EQ(f.Scene(), expected);
    }
    EXPECT_TRUE(f.h.Errors().empty());
}

}  // namespace
