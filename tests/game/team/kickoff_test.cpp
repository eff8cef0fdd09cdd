// The user's kick-off: which spot the kick-off player walks to, when the Pass button appears,
// and when a press of Pass opens play.
#include <gtest/gtest.h>

#include "TeamFixture.h"

namespace {

using eng::Vec3;
using teamtest::BallMass;
using teamtest::Setup;
using teamtest::TeamScene;

// Builds a stopped match around a kick-off and checks how it is opened. The extra setup sets the
// shared statics and gives player 0 its two spots and its receiver, and the reach decides how far
// it stands from the ball. A click only records the press; the next frame decides whether play
// opens and uses the click up. The tests therefore click, look at the flags, step, and look again,
// changing statics such as the turn or the pause in between.
struct KickOffScene : TeamScene {
    // The kick-off player (player 0) stands `reach` from the ball; player 1 takes the kick-off pass.
    explicit KickOffScene(float reach, bool playerTurn = true)
        : TeamScene({.players = {{-reach, 0, 0}, {-10, 0, 6}, {-25, 0, -8}},
                     .ball = {0, 0.16f, 0},
                     .extra = [playerTurn](eng::World& w) {
                         GameManager::SharedObject().IsGameReady = false;
                         PlayerPosition::PlayerTurn = playerTurn;
                         eng::GameObject& wait = w.CreateObject("KickOffWait");
                         wait.transform.SetPosition({-9.5f, 0, 0});
                         eng::GameObject& taker = *w.Find("P0");
                         auto& k = taker.AddComponent<PlayerPosition>();
                         // The player's own object serves as its first spot, so on our turn it
                         // stays where it was placed, for example at x = -1 for a reach of 1.
                         k.InitialPositonTransform = &taker;
                         k.SecondaryPositonTransform = &wait;
                         k.passingPlayer = w.Find("P1");
                     }}) {}
};

TEST(KickOff, TheTurnPicksTheKickOffPlayersSpot) {
    KickOffScene ours(1.0f, true);
    EXPECT_EQ(ours.players[0]->initialPosition, (Vec3{-1.0f, 0, 0}));
    PlayerPosition::PlayerTurn = false;
    // The spot is picked again each frame from the turn, so one step is enough for the new target;
    // the walk there takes longer.
    ours.h.Step();
    EXPECT_EQ(ours.players[0]->initialPosition, (Vec3{-9.5f, 0, 0}));
    // Play is stopped, so the player walks there.
    ours.h.StepSeconds(4);
    EXPECT_LE(eng::Distance(ours.Pos(0), {-9.5f, 0, 0}), 0.5f);
}

TEST(KickOff, ThePassButtonAppearsAtTheBallWhenTheKickOffIsOurs) {
    {
        // Each scene has its own block, so the first is gone before the second sets the same
        // statics again.
        KickOffScene near(1.4f);
        EXPECT_TRUE(near.Shown(near.ui->PassBtnObj));
    }
    {
        KickOffScene far(1.6f);
        EXPECT_FALSE(far.Shown(far.ui->PassBtnObj));
    }
}

struct PressCase {
    const char* name;
    float reach;
    bool paused;
    bool playerTurn;
    bool opens;
};

class PassPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(PassPress, OpensPlayOnlyFromTheBallAndAlwaysUsesTheClickUp) {
    const PressCase& c = GetParam();
    KickOffScene s(c.reach, c.playerTurn);
    PauseController::isPaused = c.paused;
    s.h.Step();
    s.ui->PassBtnClick(true);
    // Both flags are set by the click itself, even when paused or out of reach, because those
    // conditions are weighed only in the step that follows.
    EXPECT_TRUE(PlayerPosition::FirstPassClick);
    EXPECT_TRUE(s.ui->PassBtnPressed);
    s.h.Step();
    EXPECT_FALSE(PlayerPosition::FirstPassClick) << "the click is used up either way";
    EXPECT_EQ(GameManager::SharedObject().IsGameReady, c.opens);
    if (c.opens) {
        // 1200 toward the kick-off receiver, over the ball's mass.
        const Vec3 v = s.Body().Velocity();
        EXPECT_NEAR(v.Length(), 1200 / BallMass, 0.3f);
        // From the ball's spot to player 1 this is about (-0.86, -0.01, 0.51); a dot product above
        // 0.99 lets the kick stray by roughly 8 degrees at most.
        const Vec3 to = (Vec3{-10, 0, 6} - Vec3{0, 0.16f, 0}).Normalized();
        EXPECT_GT(eng::Dot(v.Normalized(), to), 0.99f);
    }
}

// The first row opens play, and each later row changes a single condition from it, so a failure
// points at that condition. The reach limit lies above 1.4 and no higher than 1.5.
INSTANTIATE_TEST_SUITE_P(KickOff, PassPress,
                         ::testing::Values(PressCase{"AtTheBall", 1.4f, false, true, true},
                                           PressCase{"OneAndAHalfIsTooFar", 1.5f, false, true, false},
                                           PressCase{"Paused", 1.4f, true, true, false},
                                           PressCase{"TheirKickOff", 1.4f, false, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(KickOff, APressInOpenPlayIsNoKickOff) {
    KickOffScene s(1.0f);
    GameManager::SharedObject().IsGameReady = true;
    s.ui->PassBtnClick(true);
    EXPECT_FALSE(PlayerPosition::FirstPassClick);
    s.ui->PassBtnClick(false);
    EXPECT_FALSE(s.ui->PassBtnPressed);
}

// The same press also runs the steered player's pass, which strikes again 0.3 s later toward the
// most advanced teammate.
TEST(KickOff, TheKickOffPressAlsoStartsTheSteeredPlayersPass) {
    KickOffScene s(1.0f);
    s.SettleIn();
    s.ui->PassBtnClick(true);
    s.h.Step();
    ASSERT_TRUE(GameManager::SharedObject().IsGameReady);
    EXPECT_TRUE(Player::waitForPass);
    EXPECT_FLOAT_EQ(Player::ballGetableDistance, 2.5f);
    // The wait flag and the wider radius are set even when nobody can receive the pass, and
    // progress then stays at 0, so only this check proves that a receiver was chosen.
    EXPECT_FLOAT_EQ(s.players[0]->progress, 1) << "a receiver was found";
}

}  // namespace
