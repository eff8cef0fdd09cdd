// Who of the user's team is steered, how the joystick moves that player in either half, the
// off-ball runs by role, sprint, the buttons each player shows, and the walk back while play is
// stopped.
#include <gtest/gtest.h>

#include <set>

#include "TeamFixture.h"
#include "engine/core/Time.h"

namespace {

using eng::Vec3;
using teamtest::Setup;
using teamtest::TeamScene;

// A player's speed factor: 5 running, 8 sprinting.
constexpr int RunningSpeed = 5;
constexpr int SprintingSpeed = 8;

// Flat unit direction of a displacement.
Vec3 Heading(Vec3 d) { return Vec3{d.x, 0, d.z}.Normalized(); }

struct SteeredCase {
    const char* name;
    std::vector<Vec3> players;
    int holder;  // -1: a free ball
    std::set<size_t> steered;
};

class WhoIsSteered : public ::testing::TestWithParam<SteeredCase> {};

TEST_P(WhoIsSteered, EachPlayerWorksItOutFromTheBall) {
    const SteeredCase& c = GetParam();
    TeamScene s({.players = c.players});
    // Back to the exact spots: the first frame has already moved the players a little.
    for (size_t i = 0; i < c.players.size(); ++i) s.P(i).transform.SetPosition(c.players[i]);
    s.ballObject->transform.SetPosition({0, 0.16f, 0});
    if (c.holder >= 0) s.Give(s.P(static_cast<size_t>(c.holder)));
    for (size_t i = 0; i < c.players.size(); ++i)
        EXPECT_EQ(s.players[i]->ControllablePlayer() == &s.P(i), c.steered.count(i) == 1) << "player " << i;
}

INSTANTIATE_TEST_SUITE_P(Team, WhoIsSteered,
                         ::testing::Values(SteeredCase{"Nearest", {{-3, 0, 0}, {2, 0, 0}, {6, 0, 1}}, -1, {1}},
                                           // Exactly as near: each of the two counts itself as the steered one.
                                           SteeredCase{"Tie", {{-2, 0, 0}, {2, 0, 0}, {0, 0, 5}}, -1, {0, 1}},
                                           // The holder steers itself however far the ball sits; whoever is nearest
                                           // the ball thinks it steers too.
                                           SteeredCase{"HolderAndNearest", {{-6, 0, 0}, {0.3f, 0, 0.3f}}, 0, {0, 1}},
                                           SteeredCase{"HolderIsNearest", {{-0.5f, 0, 0}, {5, 0, 0}}, 0, {0}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Team, HighlightSitsUnderTheSteeredPlayer) {
    TeamScene s({.players = {{-8, 0, 3}, {-4, 0, -2}}, .ball = {20, 0.16f, 0}});
    s.h.Step();
    const Vec3 p = s.Pos(1);
    const Vec3 m = s.highlight->transform.Position();
    // Placed before the player's own step of the frame.
    EXPECT_NEAR(m.x, p.x, 0.1f);
    EXPECT_NEAR(m.z, p.z, 0.1f);
    EXPECT_FLOAT_EQ(m.y, 0.01f);
}

struct StickCase {
    float viewYaw;
    eng::Vec2 stick;
    Vec3 expected;
};

class StickThroughTheView : public ::testing::TestWithParam<StickCase> {};

// The view turns round for the second half; right on the stick stays right on the screen.
TEST_P(StickThroughTheView, RunsTheWayTheScreenShows) {
    const StickCase& c = GetParam();
    TeamScene s({.players = {{0, 0, 0}}, .ball = {30, 0.16f, 30}, .viewYaw = c.viewYaw});
    s.h.SetJoystick(c.stick);
    // A frame to turn: the player moves along its old facing before it turns.
    s.h.Step();
    const Vec3 start = s.Pos(0);
    s.h.Step(30);
    const Vec3 moved = s.Pos(0) - start;
    EXPECT_NEAR(moved.Length(), 0.5f * 5 * 0.65f, 0.05f);
    const Vec3 d = Heading(moved);
    EXPECT_NEAR(d.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(d.z, c.expected.z, 1e-3f);
    const Vec3 f = Heading(s.P(0).transform.Forward());
    EXPECT_NEAR(f.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(f.z, c.expected.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Team, StickThroughTheView,
                         ::testing::Values(StickCase{0, {1, 0}, {1, 0, 0}}, StickCase{0, {0, 1}, {0, 0, 1}},
                                           StickCase{0, {-1, 0}, {-1, 0, 0}}, StickCase{0, {0, -1}, {0, 0, -1}},
                                           StickCase{180, {1, 0}, {-1, 0, 0}}, StickCase{180, {0, 1}, {0, 0, -1}},
                                           StickCase{180, {-1, 0}, {1, 0, 0}}, StickCase{180, {0, -1}, {0, 0, 1}}),
                         [](const ::testing::TestParamInfo<StickCase>& c) {
                             const eng::Vec2 s = c.param.stick;
                             const char* way = s.x > 0 ? "Right" : s.x < 0 ? "Left" : s.y > 0 ? "Up" : "Down";
                             return "View" + std::to_string(static_cast<int>(c.param.viewYaw)) + "Stick" + way;
                         });

TEST(Team, TheSecondHalfViewFromTheMatchControllerTurnsTheStick) {
    // The real controller turns its object for the second half; the steering reads that object.
    TeamScene s({.players = {{0, 0, 0}}, .ball = {30, 0.16f, 30}, .extra = [](eng::World& w) {
                     GameManager::SharedObject().IsFirstHalf = false;
                     w.Find("Main Camera")->AddComponent<InitGame>();
                 }});
    GameManager::SharedObject().IsGameReady = true;
    const Vec3 start = s.Pos(0);
    s.h.SetJoystick({1, 0});
    s.h.Step(20);
    EXPECT_LT((s.Pos(0) - start).x, -0.5f) << "pushing right runs toward -x, the right of the turned view";
}

struct IdleCase {
    const char* name;
    eng::Vec2 stick;
    bool waitForPass;
    bool holds;
    bool followsStick;
};

class StickOrBall : public ::testing::TestWithParam<IdleCase> {};

// A resting stick, or a pass on its way to someone else, leaves the player running to the ball.
TEST_P(StickOrBall, WhoDecidesWhereTheSteeredPlayerRuns) {
    const IdleCase& c = GetParam();
    TeamScene s({.players = {{0, 0, 0}}, .ball = {0, 0.16f, 10}});
    if (c.holds) s.Give(s.P(0));
    Player::waitForPass = c.waitForPass;
    s.h.SetJoystick(c.stick);
    s.h.Step();
    const Vec3 start = s.Pos(0);
    s.h.Step(30);
    const Vec3 d = Heading(s.Pos(0) - start);
    if (c.followsStick) {
        EXPECT_NEAR(d.x, 1, 1e-3f) << "follows the stick toward +x";
    } else {
        EXPECT_NEAR(d.z, 1, 1e-3f) << "runs to the ball at +z";
    }
}

INSTANTIATE_TEST_SUITE_P(Team, StickOrBall,
                         ::testing::Values(IdleCase{"RestingStick", {0.1f, -0.1f}, false, false, false},
                                           IdleCase{"PushedStick", {0.11f, 0}, false, false, true},
                                           IdleCase{"PassOnItsWay", {1, 0}, true, false, false},
                                           IdleCase{"PassWaitButHolding", {1, 0}, true, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Team, StoppageWalksEveryoneBackToTheirSetPositions) {
    TeamScene s({.players = {{-5, 0, 0}, {-20, 0, 10}}, .ball = {0, 0.16f, 0}});
    s.P(0).transform.SetPosition({3, 0, 4});
    s.P(1).transform.SetPosition({-10, 0, 0});
    GameManager::SharedObject().IsGameReady = false;
    s.h.StepSeconds(6);
    EXPECT_LE(eng::Distance(s.Pos(0), {-5, 0, 0}), 0.5f)
        << "the steered player walks to its set position, not the ball";
    EXPECT_LE(eng::Distance(s.Pos(1), {-20, 0, 10}), 1.0f);
}

TEST(Team, SprintLastsTenSecondsAndOutlivesLosingControl) {
    TeamScene s({.players = {{0, 0, 0}, {-30, 0, 0}}, .ball = {40, 0.16f, 0}});
    s.ui->SprintBtnPressed = true;
    s.h.Step();
    EXPECT_EQ(s.players[0]->moveSpeed, SprintingSpeed);
    EXPECT_FLOAT_EQ(s.P(0).GetComponent<eng::Animation>()->State("corriendo")->speed, 1.5f);

    // Control moves to the other player while the first is sprinting: it keeps its speed.
    s.ballObject->transform.SetPosition({-31, 0.16f, 0});
    s.h.Step(5);
    EXPECT_EQ(s.players[0]->moveSpeed, SprintingSpeed);
    EXPECT_GT(s.players[0]->sprintStamina, eng::Duration(9.8)) << "stamina only drains while steered";

    // The second player sprints until its ten seconds are spent.
    s.h.StepSeconds(9.9);
    EXPECT_EQ(s.players[1]->moveSpeed, SprintingSpeed);
    s.h.StepSeconds(0.2);
    EXPECT_LE(s.players[1]->sprintStamina, eng::Duration{});
    EXPECT_EQ(s.players[1]->moveSpeed, RunningSpeed);
}

// Ten seconds of sprint are exactly 1200 frames at 120 a second: the stamina drains by each
// frame's exact time, so no sliver is left over for a 1201st.
TEST(Team, SprintStaminaRunsOutOnTheFrameItsSecondsSay) {
    TeamScene s({.players = {{0, 0, 0}}, .ball = {40, 0.16f, 0}, .frameSeconds = 1.0 / 120});
    s.ui->SprintBtnPressed = true;
    for (int frame = 1; frame <= 1200; ++frame) {
        s.h.Step();
        ASSERT_EQ(s.players[0]->moveSpeed, SprintingSpeed) << "frame " << frame;
    }
    s.h.Step();
    EXPECT_EQ(s.players[0]->moveSpeed, RunningSpeed);
}

TEST(Team, APassWithNobodyToReceiveItStillWidensThePickUpRadiusForGood) {
    // Player 0 stands off the ball (player 1, switched off, is a little nearer), so it does not
    // run to the ball: only the radius decides whether it takes it.
    TeamScene s({.players = {{0, 0, 0}, {-1.2f, 0, 1.1f}}, .ball = {-1.2f, 0.16f, 0}, .idle = {1}});
    s.SettleIn();
    EXPECT_FALSE(s.ball->ownerPlayer) << "1.2 away is out of reach at first";
    // Its only teammate is nearer than 2: no receiver, no kick.
    s.players[0]->PassBtnClick();
    EXPECT_FLOAT_EQ(s.players[0]->progress, 0);
    EXPECT_TRUE(Player::waitForPass);
    EXPECT_FLOAT_EQ(Player::ballGetableDistance, 2.5f);
    s.h.Step();
    EXPECT_TRUE(s.ball->ownerPlayer == &s.P(0));
    s.h.StepSeconds(3.6);
    EXPECT_FALSE(Player::waitForPass) << "a button pass waits 3.5 s";
    EXPECT_FLOAT_EQ(Player::ballGetableDistance, 2.5f);
}

struct ButtonCase {
    const char* name;
    bool holds;
    bool steered;
    bool cooledDown;
    bool paused;
    bool ready;
    // Pass, Sprint, Shoot, Tackle after a frame, all starting shown (1) or hidden (0).
    bool startShown;
    bool pass, sprint, shoot, tackle;
};

class Buttons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(Buttons, FollowWhoIsSteeredAndTheTackleCooldown) {
    const ButtonCase& c = GetParam();
    // Player 0 stands nearest the ball unless the case wants it off the ball.
    // Only player 0 takes part: player 1 would show its own buttons when it is the steered one.
    TeamScene s({.players = {c.steered ? Vec3{-0.2f, 0, 0} : Vec3{-20, 0, 0}, {-5, 0, 0}}, .idle = {1}});
    // Nobody picks the ball up by walking onto it.
    Player::ballGetableDistance = 0;
    if (c.cooledDown) s.h.StepSeconds(3.1);
    for (auto* b : {&s.ui->PassBtnObj, &s.ui->SprintBtnObj, &s.ui->ShootBtnObj, &s.ui->TackleBtnObj})
        (*b)->SetActive(c.startShown);
    if (c.holds) s.Give(s.P(0));
    PauseController::isPaused = c.paused;
    GameManager::SharedObject().IsGameReady = c.ready;
    s.h.Step();
    EXPECT_EQ(s.Shown(s.ui->PassBtnObj), c.pass);
    EXPECT_EQ(s.Shown(s.ui->SprintBtnObj), c.sprint);
    EXPECT_EQ(s.Shown(s.ui->ShootBtnObj), c.shoot);
    EXPECT_EQ(s.Shown(s.ui->TackleBtnObj), c.tackle);
}

INSTANTIATE_TEST_SUITE_P(
    Team, Buttons,
    ::testing::Values(
        ButtonCase{"Holder", true, true, true, false, true, false, true, true, true, false},
        ButtonCase{"SteeredAfterCooldown", false, true, true, false, true, false, false, true, false, true},
        // Within 3 s of the last tackle the Tackle button keeps what it showed.
        ButtonCase{"SteeredInCooldownHidden", false, true, false, false, true, false, false, true, false, false},
        ButtonCase{"SteeredInCooldownShown", false, true, false, false, true, true, false, true, false, true},
        ButtonCase{"OffTheBallLeavesThemAlone", false, false, true, false, true, true, true, true, true, true},
        ButtonCase{"PausedLeavesThemAlone", true, true, true, true, true, false, false, false, false, false},
        ButtonCase{"StoppageLeavesThemAlone", false, true, true, false, false, true, true, true, true, true}),
    [](const auto& c) { return std::string(c.param.name); });

struct RoleCase {
    const char* name;
    Player::PlayerType type;
    Vec3 player;
    Vec3 ball;
    bool retargets;
    float lead;  // new target x = ball x + lead
};

class Roles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(Roles, PickANewTargetByTheBallAndTheirLane) {
    const RoleCase& c = GetParam();
    // Player 0 is the one under test, kept off the ball by a teammate standing on it.
    TeamScene s(
        {.players = {c.player, c.ball + Vec3{0, -0.16f, 0.2f}}, .ball = c.ball, .roles = {c.type}, .idle = {1}});
    const Vec3 t = s.players[0]->targetPosition;
    if (!c.retargets) {
        EXPECT_EQ(t, c.player);
        return;
    }
    EXPECT_FLOAT_EQ(t.x, c.ball.x + c.lead);
    const bool left = c.type == Player::PlayerType::AttackerLeft || c.type == Player::PlayerType::MidFielderLeft ||
                      c.type == Player::PlayerType::DefenderLeft;
    EXPECT_GE(left ? t.z : -t.z, 5.0f);
    EXPECT_LE(left ? t.z : -t.z, 36.0f);
}

using T = Player::PlayerType;
INSTANTIATE_TEST_SUITE_P(
    Team, Roles,
    ::testing::Values(RoleCase{"AttackerBallAhead", T::AttackerLeft, {0, 0, 10}, {5, 0.16f, 0}, true, 10},
                      RoleCase{"AttackerBallBehindAndNear", T::AttackerRight, {0, 0, -10}, {-5, 0.16f, -5}, false, 0},
                      RoleCase{"AttackerBallBehindButFar", T::AttackerRight, {0, 0, -10}, {-20, 0.16f, 0}, true, 10},
                      RoleCase{"MidfielderBallBehind", T::MidFielderLeft, {0, 0, 10}, {-5, 0.16f, 0}, true, -10},
                      RoleCase{"MidfielderBallAheadAndNear", T::MidFielderRight, {0, 0, -10}, {5, 0.16f, -5}, false, 0},
                      RoleCase{"DefenderBallBehind", T::DefenderRight, {-30, 0, -10}, {-35, 0.16f, 0}, true, -20},
                      RoleCase{"DefenderBallAheadWithin25", T::DefenderLeft, {-30, 0, 10}, {-10, 0.16f, 5}, false, 0},
                      RoleCase{"DefenderBallAheadBeyond25", T::DefenderLeft, {-30, 0, 10}, {0, 0.16f, 5}, true, -20}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Team, ADefenderLedTooFarFromHomeGoesBack) {
    TeamScene s({.players = {{-30, 0, 10}, {30, 0, 0}},
                 .ball = {30, 0.16f, 0.2f},
                 .roles = {Player::PlayerType::DefenderLeft},
                 .idle = {1}});
    Player& d = *s.players[0];
    // Led 43 units up the pitch and not there yet: it turns back home.
    d.targetPosition = {13, 0, 10};
    s.h.Step();
    EXPECT_EQ(d.targetPosition, d.initialPosition);
}

}  // namespace
