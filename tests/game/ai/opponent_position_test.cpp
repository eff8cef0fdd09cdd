// The computer's kick-off striker: which spot it walks to while play is stopped, and when its
// arrival at the ball reopens play.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/core/Log.h"
#include "game/team/OpponentPosition.h"
#include "game/team/PlayerPosition.h"
#include "support/CaseName.h"
#include "tests/game/ai/AiFixture.h"

using namespace game;

using aitest::Pitch;
using aitest::PitchSetup;
using aitest::Role;
using eng::Vec3;

namespace {

// Stops play on a one-striker pitch and lets OpponentPosition decide where the striker goes and
// whether its arrival turns IsGameReady back on. The static PlayerTurn and the shared
// GameManager's OneGoalMatch are set before the pitch is built, and IsGameReady goes false once
// the component has its two targets. The parameterised test walks the striker in from afar, while
// the last test starts it on the spot. Results are read from the flag, the error log,
// InitialPosition and the striker's place.
struct KickOffCase {
    bool playerTurn;
    bool oneGoalMatch;
    bool opens;
};

// Leaves `opens` out of the text; the three rows still print differently because the two printed
// flags already tell them apart.
void PrintTo(const KickOffCase& c, std::ostream* os) {
    *os << (c.playerTurn ? "users_kick_off" : "computers_kick_off") << (c.oneGoalMatch ? "_one_goal_match" : "");
}

class KickOff : public ::testing::TestWithParam<KickOffCase> {};

TEST_P(KickOff, TheStrikerWalksToItsSpotAndOpensPlayOnlyForTheComputersKickOff) {
    const KickOffCase& c = GetParam();
    PlayerPosition::PlayerTurn = c.playerTurn;
    GameManager::SharedObject().OneGoalMatch = c.oneGoalMatch;

    PitchSetup setup;
    // From home to the spot is about 8.46 units (7.45 along x, 4 along z), so coming within 1
    // before the wait of 5 runs out takes about 1.5 units a second.
    const Vec3 home{8, 0, -4}, spot{0.55f, 0, 0};
    setup.computer = {{Role::Striker, home}};
    Pitch p(setup);
    eng::GameObject& marker = p.h.World().CreateObject("KickOffSpot");
    marker.transform.SetPosition(spot);
    auto& kick = p.computer[0]->AddComponent<OpponentPosition>();
    kick.InitialPositonTransform = p.computer[0];
    kick.SecondaryPositonTransform = &marker;
    // Cleared after the setup, because the wait below ends as soon as this flag is true and would
    // otherwise succeed without any walk.
    GameManager::SharedObject().IsGameReady = false;

    bool opened = p.h.StepUntil([] { return GameManager::SharedObject().IsGameReady; }, 5);
    EXPECT_EQ(opened, c.opens);
    const auto& errors = p.h.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "call game ready true") > 0, c.opens);
    const Vec3 at = p.computer[0]->transform.Position();
    if (c.playerTurn) {
        EXPECT_EQ(p.Striker(0).InitialPosition, home);
        EXPECT_EQ(at, home) << "nothing to walk to";
    } else if (c.opens) {
        EXPECT_EQ(p.Striker(0).InitialPosition, spot);
        EXPECT_LT(eng::Distance(at, spot), 1.0f);
        // The wait ends once the flag flips, so the striker is caught just inside the limit; a
        // smaller distance would mean play opened late.
        EXPECT_GT(eng::Distance(at, spot), 0.85f) << "play opens as soon as it is within 1";
    } else {
        // 0.5 lies well inside the distance of 1 that opens play in the computer's ordinary
        // kick-off, so the striker has passed that point and play still stayed shut.
        EXPECT_LT(eng::Distance(at, spot), 0.5f) << "it still walks there";
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, KickOff,
                         ::testing::Values(KickOffCase{true, false, false}, KickOffCase{false, false, true},
                                           KickOffCase{false, true, false}),
                         test::PrintedCaseName{});

// The same rule holds in open play: with the computer to kick off next, a striker that comes
// back to its spot reopens play after any stoppage, and logs it on every physics step there.
TEST(KickOff, StandingOnTheSpotKeepsReopeningPlay) {
    PlayerPosition::PlayerTurn = false;
    PitchSetup setup;
    setup.computer = {{Role::Striker, {0.55f, 0, 0}}};
    Pitch p(setup);
    eng::GameObject& marker = p.h.World().CreateObject("KickOffSpot");
    marker.transform.SetPosition({0.55f, 0, 0});
    auto& kick = p.computer[0]->AddComponent<OpponentPosition>();
    kick.InitialPositonTransform = p.computer[0];
    kick.SecondaryPositonTransform = &marker;
    p.h.Step(3);
    // Drops the lines logged during the first three frames, so the count at the end covers the
    // stoppage alone.
    p.h.ClearLogs();
    GameManager::SharedObject().IsGameReady = false;
    p.h.Step();
    EXPECT_TRUE(GameManager::SharedObject().IsGameReady);
    p.h.StepSeconds(0.2);
    const auto& errors = p.h.Errors();
    // 0.2 s holds ten physics steps of 0.02 s, and the single frame stepped before it adds a
    // little slack to the lower bound.
    EXPECT_GE(std::count(errors.begin(), errors.end(), "call game ready true"), 10) << "one line per 0.02 s step";
}

}  // namespace
