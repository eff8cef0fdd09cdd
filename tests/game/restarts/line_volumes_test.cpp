// The match's line volumes: a ball out over any line meets exactly one restart, and the last
// touch decides which (a keeper's hand and nobody at all count as the computer's touch); a
// touchline entry while a throw-in is pending changes nothing; the stop walls kill the ball.
#include <gtest/gtest.h>

#include <string>

#include "LineFixture.h"
#include "game/restarts/ColliderStopTheBall.h"

using namespace game;

namespace {

using eng::Vec3;
using linetest::LinePitch;

enum class Restart { None, UserThrow, ComputerThrow, UserCorner, ComputerCorner, UserGoalKick, ComputerGoalKick };

const char* Name(Restart r) {
    switch (r) {
        case Restart::None: return "none";
        case Restart::UserThrow: return "the user's throw-in";
        case Restart::ComputerThrow: return "the computer's throw-in";
        case Restart::UserCorner: return "the user's corner";
        case Restart::ComputerCorner: return "the computer's corner";
        case Restart::UserGoalKick: return "the user's goal kick";
        case Restart::ComputerGoalKick: return "the computer's goal kick";
    }
    return "";
}

bool Enabled(eng::World& w, const char* type) {
    for (const auto& o : w.Objects())
        if (o->IsAlive() && BehaviourEnabled(*o, type)) return true;
    return false;
}

// Every restart pending right now.
std::vector<Restart> Pending(LinePitch& p) {
    const GameManager& m = p.Manager();
    std::vector<Restart> out;
    if (m.OpponentMadeFoul) out.push_back(Restart::UserThrow);
    if (m.PlayerMadeFoul) out.push_back(Restart::ComputerThrow);
    if (m.PlayerGotCornerKick) out.push_back(Restart::UserCorner);
    if (m.OpponentGotCornerKick) out.push_back(Restart::ComputerCorner);
    if (Enabled(p.h.World(), "PlayerGolieKick")) out.push_back(Restart::UserGoalKick);
    if (Enabled(p.h.World(), "OpponentGolieKick")) out.push_back(Restart::ComputerGoalKick);
    return out;
}

struct OutCase {
    const char* name;
    Vec3 from;
    Vec3 velocity;
    const char* lastTouch;
    // None: either of the two restarts of a ball out over both lines at once, but one of them.
    Restart expected;
};

class BallOut : public ::testing::TestWithParam<OutCase> {};

TEST_P(BallOut, MeetsExactlyOneRestart) {
    const OutCase c = GetParam();
    LinePitch p({.users = {}, .midfielders = {}, .lineVolumes = true, .keepers = true});
    p.LayBall(c.from, c.lastTouch, c.velocity);
    ASSERT_GT(p.StepUntil([&] { return !Pending(p).empty(); }, 2), 0) << "the ball went out and nothing happened";
    // Whatever else it rolls into over the next moments must not start a second restart.
    std::vector<Restart> seen;
    for (int frame = 0; frame < 15; ++frame) {
        for (Restart r : Pending(p))
            if (std::find(seen.begin(), seen.end(), r) == seen.end()) seen.push_back(r);
        p.h.Step();
    }
    ASSERT_EQ(seen.size(), 1u) << Name(seen[0]) << " and " << Name(seen[1]);
    if (c.expected != Restart::None) {
        EXPECT_EQ(seen[0], c.expected) << Name(seen[0]);
    }

    const Vec3 at = p.Manager().foulPosition;
    switch (seen[0]) {
        case Restart::UserThrow:
        case Restart::ComputerThrow:
            EXPECT_EQ(std::fabs(at.z), 37.5f);
            EXPECT_NEAR(at.x, c.from.x, 1.0f);
            break;
        case Restart::UserCorner:
        case Restart::ComputerCorner:
            // On the corner spot of the side it went out on, and lying still there.
            EXPECT_EQ(at.x, seen[0] == Restart::UserCorner ? 55.0f : -55.0f);
            EXPECT_EQ(at.z, c.from.z < 0 ? -37.3f : 37.3f);
            EXPECT_NEAR(eng::Distance(Vec3{p.BallAt().x, 0, p.BallAt().z}, at), 0, 0.05f);
            break;
        default: break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLine, BallOut,
    ::testing::Values(
        // Touchlines: the user's last touch gives the computer the throw, anyone else's the user.
        OutCase{"TouchlineUser", {0, 0.16f, 36.8f}, {0, 0, 8}, "Player", Restart::ComputerThrow},
        OutCase{"TouchlineComputer", {20, 0.16f, -36.8f}, {0, 0, -8}, "AIMidfiielder", Restart::UserThrow},
        OutCase{"TouchlineNobody", {-40, 0.16f, 36.8f}, {0, 0, 8}, "", Restart::UserThrow},
        OutCase{"TouchlineKeeper", {-50, 0.16f, -36.8f}, {0, 0, -8}, "Hand", Restart::UserThrow},
        // The user's goal line, wide: its own touch is the computer's corner, any other a goal kick.
        OutCase{"OwnLineUser", {-54.6f, 0.16f, 20}, {-8, 0, 0}, "Player", Restart::ComputerCorner},
        OutCase{"OwnLineComputer", {-54.6f, 0.16f, -20}, {-8, 0, 0}, "AIStriker", Restart::UserGoalKick},
        OutCase{"OwnLineNobody", {-54.6f, 0.16f, 30}, {-8, 0, 0}, "", Restart::UserGoalKick},
        OutCase{"OwnLineKeeper", {-54.6f, 0.16f, -30}, {-8, 0, 0}, "Hand", Restart::UserGoalKick},
        // The computer's goal line, mirrored.
        OutCase{"FarLineUser", {54.6f, 0.16f, 20}, {8, 0, 0}, "Player", Restart::ComputerGoalKick},
        OutCase{"FarLineComputer", {54.6f, 0.16f, -20}, {8, 0, 0}, "AIDefender", Restart::UserCorner},
        OutCase{"FarLineNobody", {54.6f, 0.16f, 30}, {8, 0, 0}, "", Restart::UserCorner},
        OutCase{"FarLineKeeper", {54.6f, 0.16f, -12}, {8, 0, 0}, "Hand", Restart::UserCorner},
        // Just wide of a post and over the bar: a goal kick whoever touched it.
        OutCase{"WideOfThePost", {54.6f, 0.16f, 5}, {8, 0, 0}, "AIDefender", Restart::ComputerGoalKick},
        OutCase{"OverTheBar", {54.0f, 3.2f, 0}, {10, 1, 0}, "AIDefender", Restart::ComputerGoalKick},
        OutCase{"OverTheOwnBar", {-54.0f, 3.2f, 1}, {-10, 1, 0}, "Player", Restart::UserGoalKick},
        // Where the goal-miss volumes end and the corner volumes begin.
        OutCase{"SixYardSeamInside", {54.6f, 0.16f, 8.9f}, {8, 0, 0}, "AIDefender", Restart::None},
        OutCase{"SixYardSeamOutside", {54.6f, 0.16f, -9.1f}, {8, 0, 0}, "AIDefender", Restart::None},
        // Over both lines at once, beside the corner flags.
        OutCase{"CornerFlagFar", {54.7f, 0.16f, 37.2f}, {7, 0, 7}, "Player", Restart::None},
        OutCase{"CornerFlagOwn", {-54.7f, 0.16f, -37.2f}, {-7, 0, -7}, "AIStriker", Restart::None}),
    [](const ::testing::TestParamInfo<OutCase>& param) { return std::string(param.param.name); });

TEST(TouchlineVolume, EntryWhileAThrowInIsPendingChangesNothing) {
    LinePitch p({.users = {}, .midfielders = {}, .lineVolumes = true});
    GameManager& m = p.Manager();
    m.OpponentMadeFoul = true;
    m.foulPosition = {-30, 0, -37.5f};
    p.LayBall({10, 0.16f, 36.8f}, "Player", {0, 0, 8});
    p.h.StepSeconds(0.5);
    EXPECT_TRUE(m.OpponentMadeFoul);
    EXPECT_FALSE(m.PlayerMadeFoul);
    EXPECT_EQ(m.foulPosition.x, -30.0f);
    EXPECT_EQ(m.foulPosition.z, -37.5f);
}

TEST(StopWall, TheBallDiesAgainstIt) {
    LinePitch p({.users = {}, .midfielders = {}});
    eng::GameObject& wall = p.h.World().CreateObject("Wall");
    wall.transform.SetPosition({20, 3, 0});
    wall.AddComponent<eng::BoxCollider>().size = {1, 6, 20};
    wall.AddComponent<ColliderStopTheBall>();
    p.LayBall({10, 0.5f, 0}, "Player", {20, 0, 0});
    p.h.StepSeconds(1);
    // A plain wall sends it back at half its speed; this one leaves it at its foot.
    EXPECT_LT(p.BallVelocity().Length(), 0.5f);
    EXPECT_GT(p.BallAt().x, 18.5f);
}

}  // namespace
