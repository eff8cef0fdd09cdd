// The steered player's actions: who receives a pass, the pass and shot strikes, the stream of
// shot sequences a pending shot starts and how it holds the ball free, the tackle and its
// cooldown, and the keyboard path.
#include <gtest/gtest.h>

#include <optional>

#include "TeamFixture.h"

namespace {

using eng::Vec3;
using teamtest::BallMass;
using teamtest::Setup;
using teamtest::TeamScene;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

struct ReceiverCase {
    const char* name;
    // Teammates of the passer, who stands at the origin.
    std::vector<Vec3> mates;
    std::optional<size_t> receiver;
};

class Receiver : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(Receiver, IsTheMostAdvancedTeammateBetweenTwoAndSixtyUnits) {
    const ReceiverCase& c = GetParam();
    std::vector<Vec3> at{{0, 0, 0}};
    at.insert(at.end(), c.mates.begin(), c.mates.end());
    // Teammates stand still; only the passer acts.
    std::vector<size_t> idle;
    for (size_t i = 1; i < at.size(); ++i) idle.push_back(i);
    TeamScene s({.players = at, .ball = {0.5f, 0.16f, 0}, .idle = idle});
    s.Give(s.P(0));
    s.P(0).transform.SetEulerAngles({0, 45, 0});
    s.players[0]->PassBtnClick();

    if (!c.receiver) {
        EXPECT_FLOAT_EQ(s.players[0]->progress, 0) << "no receiver: nothing pending";
        EXPECT_NEAR(s.P(0).transform.EulerAngles().y, 45, 1e-3f) << "and no aim";
        return;
    }
    EXPECT_FLOAT_EQ(s.players[0]->progress, 1);
    const Vec3 to = (s.Pos(*c.receiver + 1) - s.Pos(0)).Normalized();
    const Vec3 f = s.P(0).transform.Forward();
    EXPECT_NEAR(eng::Dot(f, to), 1, 1e-4f) << "the passer turns to the receiver";
    EXPECT_TRUE(s.Playing(s.P(0), "pase"));
}

INSTANTIATE_TEST_SUITE_P(Team, Receiver,
                         ::testing::Values(ReceiverCase{"MostAdvanced", {{10, 0, 0}, {20, 0, 5}, {5, 0, -3}}, 1},
                                           ReceiverCase{"TooNearIsSkipped", {{1.5f, 0, 0}, {3, 0, 0}}, 1},
                                           ReceiverCase{"ExactlyTwoIsTooNear", {{2, 0, 0}, {-5, 0, 0}}, 1},
                                           ReceiverCase{"ExactlySixtyIsTooFar", {{60, 0, 0}, {10, 0, 0}}, 1},
                                           ReceiverCase{"TieGoesToTheEarlier", {{10, 0, 5}, {10, 0, -5}}, 0},
                                           // Behind the passer, but still the most advanced who qualifies.
                                           ReceiverCase{"BackwardsIfNothingElse", {{-20, 0, 0}, {-10, 0, 0}}, 1},
                                           ReceiverCase{"Nobody", {{1, 0, 0}, {70, 0, 0}}, std::nullopt}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Team, APassStrikesWithDistanceTimesNinetyFiveAfterTheWindUp) {
    TeamScene s({.players = {{0, 0, 0}, {10, 0, 0}}, .ball = {0.5f, 0.16f, 0}, .idle = {1}});
    s.SettleIn();
    s.Give(s.P(0));
    s.ui->PassBtnPressed = true;
    s.h.Step();
    EXPECT_FALSE(s.ui->PassBtnPressed) << "the steered player uses the record up";
    EXPECT_TRUE(Player::waitForPass);
    // The pass's progress of 1 starts the shot stream at once: "tiro" takes over from "pase".
    EXPECT_TRUE(s.Playing(s.P(0), "tiro"));
    const float pressed = s.Now();
    ASSERT_TRUE(s.h.StepUntil([&] { return !s.ball->ownerPlayer; }, 1));
    EXPECT_NEAR(s.Now() - pressed, 0.3f, 0.01f) << "held through the wind-up";
    const Vec3 v = s.Body().Velocity();
    // 10 units x 95 over the ball's mass.
    EXPECT_NEAR(v.Length(), 10 * 95 / BallMass, 0.05f);
    EXPECT_GT(Flat(v).Normalized().x, 0.999f) << "toward the receiver";
    EXPECT_TRUE(s.ball->isKicked) << "the stream's later sequences mark the ball as shot";
}

TEST(Team, AButtonShotRisesFifteenDegreesAtTheSpeedCap) {
    TeamScene s({.players = {{0, 0, 0}}, .ball = {0.5f, 0.16f, 0}});
    s.SettleIn();
    s.Give(s.P(0));
    s.ui->ShootBtnPressed = true;
    s.h.Step();
    EXPECT_FALSE(s.ui->ShootBtnPressed);
    EXPECT_TRUE(s.Playing(s.P(0), "tiro"));
    s.h.StepSeconds(0.3);
    ASSERT_FALSE(s.ball->ownerPlayer);
    EXPECT_TRUE(s.ball->isKicked);
    const Vec3 v = s.Body().Velocity();
    EXPECT_NEAR(v.Length(), 20, 0.5f) << "2500 over a mass of 125, then the cap";
    EXPECT_NEAR(v.y / v.Length(), std::sin(15 * eng::math::Deg2Rad), 0.03f);
    EXPECT_GT(v.x, 0);
}

// Every frame of the wind-up starts another shot sequence; the ones that strike after the first
// kick with no force but free the ball again, so nobody may take it until a second after the
// last of them, about 0.3 s after the first strike.
TEST(Team, TheShotStreamHoldsTheBallFreeASecondAfterItsLastStrike) {
    TeamScene s({.players = {{0, 0, 0}}, .ball = {0.5f, 0.16f, 0}});
    eng::GameObject* taker = nullptr;
    s.SettleIn();
    s.Give(s.P(0));
    taker = &s.h.World().CreateObject("Taker");
    taker->tag = "AIStriker";
    s.players[0]->ShootBtnClick();
    ASSERT_TRUE(s.h.StepUntil([&] { return !s.ball->ownerPlayer; }, 1));
    const float firstStrike = s.Now();

    s.h.StepSeconds(1.1);
    s.ball->SetOwnerIfPossible(taker);
    EXPECT_FALSE(s.ball->ownerPlayer) << "a single strike would have let it go by now";

    s.h.StepSeconds(0.3);
    s.ball->SetOwnerIfPossible(taker);
    EXPECT_TRUE(s.ball->ownerPlayer == taker) << "1.4 s after the first strike, 1.1 after the stream's last";
    EXPECT_LT(s.Now() - firstStrike, 1.45f);
}

TEST(Team, APassThatStartsAStreamStillCarriesTheFullPassForce) {
    TeamScene s({.players = {{0, 0, 0}, {20, 0, 0}}, .ball = {0.5f, 0.16f, 0}, .idle = {1}});
    s.SettleIn();
    s.Give(s.P(0));
    s.players[0]->PassBtnClick();
    s.h.Step();
    ASSERT_TRUE(s.h.StepUntil([&] { return !s.ball->ownerPlayer; }, 1));
    // 20 x 95 / 125 = 15.2 units per second, not the shot's 20.
    EXPECT_NEAR(s.Body().Velocity().Length(), 15.2f, 0.3f);
}

struct TackleCase {
    const char* name;
    float distance;     // from the tackler to the holder
    bool cooledDown;    // more than 3 s since the last tackle
    bool held;          // the ball has a holder
    bool ready;         // open play
    bool recentChange;  // the ball was released less than 2 s ago
    bool teammate;      // the holder is one of ours
    bool tried;         // holder goes down and the cooldown starts
    bool taken;
};

class Tackle : public ::testing::TestWithParam<TackleCase> {};

TEST_P(Tackle, TakesTheBallOnlyWhenEveryConditionHolds) {
    const TackleCase& c = GetParam();
    TeamScene s({.players = {{0, 0, 0}, {c.distance, 0, 5}},
                 .ball = {c.distance + 0.5f, 0.16f, 0},
                 .rivals = {{c.distance, 0, 0}},
                 .idle = {1}});
    if (c.teammate) s.P(1).transform.SetPosition({c.distance, 0, 0});
    eng::GameObject& holder = c.teammate ? s.P(1) : *s.rivals[0];
    s.h.StepSeconds(c.cooledDown ? 3.5 : 2.5);
    if (c.recentChange) s.ball->SetFree();
    if (c.held) s.Give(holder);
    GameManager::SharedObject().IsGameReady = c.ready;
    // The tackler has run about meanwhile: back to its spot for the attempt.
    s.P(0).transform.SetPosition({0, 0, 0});
    const eng::Instant before = s.players[0]->lastTackleTime;

    s.players[0]->TackleBtnClick();
    EXPECT_EQ(s.Playing(holder, "entrada"), c.tried);
    EXPECT_EQ(s.players[0]->lastTackleTime != before, c.tried);
    EXPECT_EQ(s.ball->ownerPlayer == &s.P(0), c.taken);
    EXPECT_FALSE(GameManager::SharedObject().OpponentMadeFoul || GameManager::SharedObject().PlayerMadeFoul)
        << "never a foul";
}

INSTANTIATE_TEST_SUITE_P(
    Team, Tackle,
    ::testing::Values(TackleCase{"Clean", 0.9f, true, true, true, false, false, true, true},
                      TackleCase{"OneUnitIsTooFar", 1.0f, true, true, true, false, false, false, false},
                      TackleCase{"WithinTheCooldown", 0.9f, false, true, true, false, false, false, false},
                      TackleCase{"FreeBall", 0.9f, true, false, true, false, false, false, false},
                      TackleCase{"PlayStopped", 0.9f, true, true, false, false, false, false, false},
                      // The take-over wait refuses the ball, but the holder still goes down and the
                      // cooldown still starts.
                      TackleCase{"BallJustChangedHands", 0.9f, true, true, true, true, false, true, false},
                      TackleCase{"ATeammateToo", 0.9f, true, true, true, false, true, true, true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Team, ATackledTeammateStaysDownWhileItsTackleClipPlays) {
    TeamScene s({.players = {{0, 0, 0}, {0.9f, 0, 0}}, .ball = {1.4f, 0.16f, 0}});
    s.h.StepSeconds(3.5);
    s.Give(s.P(1));
    s.P(0).transform.SetPosition({0, 0, 0});
    s.P(1).transform.SetPosition({0.9f, 0, 0});
    s.players[0]->TackleBtnClick();
    ASSERT_TRUE(s.ball->ownerPlayer == &s.P(0));
    const Vec3 down = s.Pos(1);
    s.h.StepSeconds(0.8);
    EXPECT_TRUE(s.Playing(s.P(1), "entrada"));
    EXPECT_EQ(s.Pos(1), down);
}

TEST(Team, TheTackleButtonComesBackThreeSecondsAfterATackle) {
    TeamScene s({.players = {{0, 0, 0}}, .ball = {1.4f, 0.16f, 0}, .rivals = {{0.9f, 0, 0}}});
    Player::ballGetableDistance = 0;
    s.h.StepSeconds(3.5);
    ASSERT_TRUE(s.Shown(s.ui->TackleBtnObj));
    s.Give(*s.rivals[0]);
    s.ui->TackleBtnPressed = true;
    s.h.Step();
    EXPECT_FALSE(s.ui->TackleBtnPressed);
    ASSERT_TRUE(s.ball->ownerPlayer == &s.P(0));
    s.h.Step();
    EXPECT_FALSE(s.Shown(s.ui->TackleBtnObj)) << "hidden while the tackler holds the ball";

    // Lose the ball at once; the button stays hidden through the cooldown.
    s.ball->ownerPlayer = s.rivals[0];
    s.h.StepSeconds(2.9);
    EXPECT_FALSE(s.Shown(s.ui->TackleBtnObj));
    s.h.StepSeconds(0.2);
    EXPECT_TRUE(s.Shown(s.ui->TackleBtnObj));
}

// The cooldown ends on the frame its number says, wherever it starts: at 60 frames a second a
// tackle exactly 3 s (180 frames) after the last is not tried and the Tackle button stays as it
// was; a frame later both come back.
class TackleCooldown : public ::testing::TestWithParam<int> {};

TEST_P(TackleCooldown, EndsOneFrameAfterThreeSeconds) {
    TeamScene s({.players = {{0, 0, 0}}, .ball = {1.4f, 0.16f, 0}, .rivals = {{0.9f, 0, 0}}});
    // The rival holds the ball next to the tackler for every attempt; true when it was tried.
    auto attempt = [&] {
        s.P(0).transform.SetPosition({0, 0, 0});
        s.rivals[0]->transform.SetPosition({0.9f, 0, 0});
        s.Give(*s.rivals[0]);
        const eng::Instant before = s.players[0]->lastTackleTime;
        s.players[0]->TackleBtnClick();
        const bool tried = s.players[0]->lastTackleTime != before;
        s.Give(*s.rivals[0]);
        return tried;
    };
    s.h.StepToFrame(static_cast<uint64_t>(GetParam()));
    ASSERT_TRUE(attempt());
    s.ui->TackleBtnObj->SetActive(false);
    s.h.Step(180);
    EXPECT_FALSE(s.Shown(s.ui->TackleBtnObj)) << "exactly 3 s after the tackle";
    EXPECT_FALSE(attempt()) << "exactly 3 s after the tackle";
    s.h.Step();
    EXPECT_TRUE(s.Shown(s.ui->TackleBtnObj)) << "a frame later";
    EXPECT_TRUE(attempt()) << "a frame later";
}

INSTANTIATE_TEST_SUITE_P(StartFrames, TackleCooldown, ::testing::Values(183, 196, 250, 1201, 5000),
                         [](const ::testing::TestParamInfo<int>& row) { return "Frame" + std::to_string(row.param); });

// Space charges a shot while held, but the charge already counts as a pending shot: a quick tap
// ends in a pass sequence with the keyboard's 6-second pass wait.
TEST(Team, AQuickSpaceTapPassesAndWaitsSixSeconds) {
    TeamScene s({.players = {{0, 0, 0}, {10, 0, 0}}, .ball = {0.5f, 0.16f, 0}, .idle = {1}});
    s.SettleIn();
    s.Give(s.P(0));
    s.h.PressKey("space");
    s.h.Step();
    EXPECT_GT(s.players[0]->progress, 0);
    EXPECT_FALSE(Player::waitForPass);
    s.h.ReleaseKey("space");
    s.h.Step();
    EXPECT_TRUE(Player::waitForPass);
    EXPECT_FLOAT_EQ(Player::ballGetableDistance, 2.5f);
    s.h.StepSeconds(5.9);
    EXPECT_TRUE(Player::waitForPass);
    s.h.StepSeconds(0.2);
    EXPECT_FALSE(Player::waitForPass);
}

// A release at a charge of exactly 0.5 passes and one above it shoots. The pending shot of the
// first frames lifts the charge to 0.3 on the second frame of holding, so 13 frames at 60 a second
// make 0.5 and 14 make a frame more.
struct ChargeCase {
    int frames;
    bool passes;
};

class KeyboardCharge : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(KeyboardCharge, PassesAtHalfAndShootsAbove) {
    const ChargeCase c = GetParam();
    TeamScene s({.players = {{0, 0, 0}, {10, 0, 0}}, .ball = {0.5f, 0.16f, 0}, .idle = {1}});
    s.SettleIn();
    s.Give(s.P(0));
    s.h.PressKey("space");
    s.h.Step(c.frames);
    ASSERT_TRUE(s.ball->ownerPlayer == &s.P(0)) << "released before the first strike";
    s.h.ReleaseKey("space");
    s.h.Step();
    EXPECT_EQ(Player::waitForPass, c.passes) << c.frames << " frames of holding";
}

INSTANTIATE_TEST_SUITE_P(Team, KeyboardCharge, ::testing::Values(ChargeCase{13, true}, ChargeCase{14, false}),
                         [](const ::testing::TestParamInfo<ChargeCase>& row) {
                             return std::to_string(row.param.frames) + "Frames";
                         });

}  // namespace
