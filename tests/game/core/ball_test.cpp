// Who may hold the ball, the waits after a release, and how a held ball is carried.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "support/Harness.h"

using namespace game;

namespace {

// Checks BallScript's ownership rules by stepping a small scene and calling its two ways in:
// SetOwnerIfPossible for picking up a free ball and SetOwner for taking it over. Both are subject
// to waits in game time, so the tests step the clock between calls and then read ownerPlayer,
// lastOwnerTag and isKicked. Stoppages and fouls come from flags on the shared GameManager, which
// the ball acts on during a step, not when the flag is written. A second scene adds physics bodies
// to test the ball on the kick-off spot.
struct BallScene {
    test::Harness h;
    BallScript* ball = nullptr;
    eng::GameObject* player = nullptr;
    eng::GameObject* rival = nullptr;
    eng::GameObject* hand = nullptr;

    BallScene() {
        // Play has to be on, because during a stoppage the ball is taken from any holder not
        // tagged as a hand.
        GameManager::SharedObject().IsGameReady = true;
        h.BuildScene("BallScene", [this](eng::World& w) {
            eng::GameObject& b = w.CreateObject("SoccerBall");
            b.tag = "TheSoccerBall";
            b.transform.SetPosition({1, 0.16f, 2});
            ball = &b.AddComponent<BallScript>();
            player = &w.CreateObject("P1");
            player->tag = "Player";
            rival = &w.CreateObject("S1");
            rival->tag = "AIStriker";
            hand = &w.CreateObject("Hand");
            hand->tag = "Hand";
        });
        h.Step();
    }
    // Seconds of game time since the engine started.
    float Now() const { return eng::Time::Now(); }
};

TEST(Ball, NamesItselfAndStartsFree) {
    BallScene s;
    // The object was created as "SoccerBall", so the new name comes from the script.
    EXPECT_EQ(s.ball->Owner().name, "Ball");
    EXPECT_FALSE(s.ball->ownerPlayer);
    EXPECT_EQ(s.ball->lastOwnerTag, "");
}

TEST(Ball, FreePickUpWaitsMoreThanOneSecondAfterARelease) {
    BallScene s;
    s.h.StepSeconds(2);
    s.ball->SetFree();
    s.h.StepSeconds(0.95);
    s.ball->SetOwnerIfPossible(s.player);
    EXPECT_FALSE(s.ball->ownerPlayer);
    // 0.95 + 0.1 puts the second try 1.05 s after the release. It also shows that the refused try
    // did not restart the wait.
    s.h.StepSeconds(0.1);
    s.ball->SetOwnerIfPossible(s.player);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player);
    EXPECT_EQ(s.ball->lastOwnerTag, "Player");
}

TEST(Ball, TakeOverWaitsMoreThanTwoSecondsAfterReleaseOrTakeOver) {
    BallScene s;
    // Three seconds outlast the 2 s take-over wait, so the first SetOwner is not held up by time.
    s.h.StepSeconds(3);
    s.ball->SetOwner(s.player);
    ASSERT_TRUE(s.ball->ownerPlayer == s.player);
    s.h.StepSeconds(1.95);
    s.ball->SetOwner(s.rival);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player) << "a tackle within 2 s of a take-over is refused";
    // The rival's second try comes 2.05 s after the player's take-over; had the refused tackle
    // restarted the wait, this one would fail too.
    s.h.StepSeconds(0.1);
    s.ball->SetOwner(s.rival);
    EXPECT_TRUE(s.ball->ownerPlayer == s.rival);
    EXPECT_EQ(s.ball->lastOwnerTag, "AIStriker");
}

// The waits end on the frame their numbers say, wherever they start: at 60 frames a second a free
// pick-up is refused exactly 1 s (60 frames) after a release and allowed one frame later; a
// take-over waits 2 s (120 frames) after a release, and again after a take-over.
class BallWaits : public ::testing::TestWithParam<int> {};

TEST_P(BallWaits, EndOneFrameAfterTheirLength) {
    BallScene s;
    // Starting from several frames gives the wait different clock values to subtract, which would
    // expose a limit that shifts with rounding.
    s.h.StepToFrame(static_cast<uint64_t>(GetParam()));
    s.ball->SetFree();
    s.h.Step(60);
    s.ball->SetOwnerIfPossible(s.player);
    EXPECT_FALSE(s.ball->ownerPlayer) << "a pick-up exactly 1 s after a release";
    s.h.Step();
    s.ball->SetOwnerIfPossible(s.player);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player) << "a pick-up a frame later";

    // Counting from start frame F, the pick-up and this release fall on F+61. The rival is refused
    // on F+181 and takes the ball on F+182; the player is then refused on F+302 and succeeds on
    // F+303.
    s.ball->SetFree();
    s.h.Step(120);
    s.ball->SetOwner(s.rival);
    EXPECT_FALSE(s.ball->ownerPlayer) << "a take-over exactly 2 s after a release";
    s.h.Step();
    s.ball->SetOwner(s.rival);
    ASSERT_TRUE(s.ball->ownerPlayer == s.rival) << "a take-over a frame later";

    s.h.Step(120);
    s.ball->SetOwner(s.player);
    EXPECT_TRUE(s.ball->ownerPlayer == s.rival) << "a take-over exactly 2 s after a take-over";
    s.h.Step();
    s.ball->SetOwner(s.player);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player) << "a take-over a frame later";
}

INSTANTIATE_TEST_SUITE_P(StartFrames, BallWaits, ::testing::Values(1, 60, 68, 196, 1000, 4321),
                         [](const ::testing::TestParamInfo<int>& row) { return "Frame" + std::to_string(row.param); });

TEST(Ball, FreePickUpDoesNotRestartTheTakeOverWait) {
    BallScene s;
    s.h.StepSeconds(1);
    s.ball->SetFree();
    s.h.StepSeconds(2.5);
    s.ball->SetOwnerIfPossible(s.player);
    ASSERT_TRUE(s.ball->ownerPlayer == s.player);
    // The last release was 2.5 s ago, so a tackle right after the pick-up goes through.
    s.ball->SetOwner(s.rival);
    // No step separates the pick-up from the tackle, so if the pick-up restarted the wait, no time
    // at all would have passed and the tackle would be refused.
    EXPECT_TRUE(s.ball->ownerPlayer == s.rival);
}

TEST(Ball, AHandNeverTakesAHeldBallButIsKickedIsClearedOtherwise) {
    BallScene s;
    s.h.StepSeconds(3);
    s.ball->SetOwnerIfPossible(s.player);
    ASSERT_TRUE(s.ball->ownerPlayer == s.player);

    s.ball->isKicked = true;
    // Both ways in are tried after 3 s, long enough for either wait, so it is the hand's tag and
    // not the clock that turns it away.
    s.ball->SetOwnerIfPossible(s.hand);
    s.ball->SetOwner(s.hand);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player);
    EXPECT_TRUE(s.ball->isKicked) << "a refused hand leaves isKicked alone";

    // Any other caller clears isKicked even when refused.
    s.ball->SetOwnerIfPossible(s.rival);
    EXPECT_FALSE(s.ball->isKicked);
    EXPECT_TRUE(s.ball->ownerPlayer == s.player);
}

TEST(Ball, AStoppageTakesTheBallFromAllButAHand) {
    BallScene s;
    s.h.StepSeconds(3);
    s.ball->SetOwnerIfPossible(s.player);
    GameManager::SharedObject().IsGameReady = false;
    // The ball is let go during this step; writing the flag alone does not change the owner.
    s.h.Step();
    EXPECT_FALSE(s.ball->ownerPlayer);

    GameManager::SharedObject().IsGameReady = true;
    // Losing the ball to the stoppage may start the waits afresh, so 3 s go by before the hand
    // takes it.
    s.h.StepSeconds(3);
    s.ball->SetOwner(s.hand);
    ASSERT_TRUE(s.ball->ownerPlayer == s.hand);
    GameManager::SharedObject().IsGameReady = false;
    s.hand->transform.SetPosition({-50, 1, 0});
    s.h.StepSeconds(1);
    EXPECT_TRUE(s.ball->ownerPlayer == s.hand);
    // Held in the hand: exactly at the hand's position.
    EXPECT_EQ(s.ball->GetTransform().Position(), (eng::Vec3{-50, 1, 0}));
}

TEST(Ball, AHeldBallSitsHalfAUnitInFrontOfItsHolder) {
    BallScene s;
    s.h.StepSeconds(3);
    s.player->transform.SetPosition({10, 0, 5});
    // Yaw 90 turns the facing from +z to +x, so the half unit is added to x: 10 + 0.5 = 10.5,
    // while z stays 5.
    s.player->transform.SetEulerAngles({0, 90, 0});  // facing +x
    s.ball->SetOwnerIfPossible(s.player);
    s.h.Step();
    eng::Vec3 p = s.ball->GetTransform().Position();
    EXPECT_NEAR(p.x, 10.5f, 1e-4);
    EXPECT_NEAR(p.z, 5.0f, 1e-4);
    EXPECT_NEAR(p.y, 0.16f, 1e-4) << "the ball keeps its own height";

    // A throw-in pending: the ball is in the holder's hands.
    GameManager::SharedObject().OpponentMadeFoul = true;
    s.h.Step();
    EXPECT_EQ(s.ball->GetTransform().Position(), (eng::Vec3{10, 0, 5}));
    // GameManager is a single shared object, so the foul flag is put back rather than left set for
    // later code.
    GameManager::SharedObject().OpponentMadeFoul = false;
}

TEST(Ball, ABallBelowTheFloorComesBackAtTheSameSpot) {
    BallScene s;
    s.ball->GetTransform().SetPosition({3, -0.2f, 4});
    s.h.Step();
    // x and z are kept and the height becomes 0.15, a value of its own and not the 0.16 the ball
    // was created at.
    EXPECT_EQ(s.ball->GetTransform().Position(), (eng::Vec3{3, 0.15f, 4}));
}

TEST(Ball, PlaceOnInitialPositonResetsEverything) {
    BallScene s;
    s.h.StepSeconds(3);
    // Gives the ball an owner and a non-empty last owner tag, so that clearing them can be seen.
    s.ball->SetOwnerIfPossible(s.rival);
    s.ball->isKicked = true;
    s.ball->PlaceOnInitialPositon();
    EXPECT_FALSE(s.ball->ownerPlayer);
    EXPECT_FALSE(s.ball->isKicked);
    EXPECT_EQ(s.ball->lastOwnerTag, "");
    EXPECT_EQ(s.ball->GetTransform().Position(), (eng::Vec3{1, 0.16f, 2}));
    // And a release: the next pick-up waits again.
    s.h.StepSeconds(0.5);
    s.ball->SetOwnerIfPossible(s.player);
    // Half a second is under the 1 s pick-up wait. Had the reset not counted as a release, the
    // clock would already be well past that wait and the player would get the ball.
    EXPECT_FALSE(s.ball->ownerPlayer);
}

// A real ball on a pitch, and a player's kinematic body walking along the x axis through the
// kick-off spot at (0, 0.16, 0).
struct KickOffSpotScene {
    test::Harness h;
    BallScript* ball = nullptr;
    eng::GameObject* walker = nullptr;

    KickOffSpotScene() {
        h.BuildScene("KickOffSpot", [this](eng::World& w) {
            eng::GameObject& ground = w.CreateObject("Ground");
            // The box is 1 high and centred at -0.5, so its top is at y = 0 and a ball of radius
            // 0.16 at height 0.16 just rests on it.
            ground.transform.SetPosition({0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {100, 1, 100};
            eng::GameObject& b = w.CreateObject("SoccerBall");
            b.tag = "TheSoccerBall";
            b.transform.SetPosition({0, 0.16f, 0});
            b.AddComponent<eng::Rigidbody>().mass = 125;
            b.AddComponent<eng::SphereCollider>().radius = 0.16f;
            ball = &b.AddComponent<BallScript>();
            walker = &w.CreateObject("Walker");
            walker->tag = "AIStriker";
            walker->transform.SetPosition({-3, 0, 0.1f});
            auto& body = walker->AddComponent<eng::Rigidbody>();
            // A kinematic body goes where the test puts it and is not pushed back, so the walk
            // keeps its line even when it meets the ball.
            body.isKinematic = true;
            body.useGravity = false;
            auto& capsule = walker->AddComponent<eng::CapsuleCollider>();
            // The walk passes 0.1 to the side of the ball's centre while the radii add up to 0.41,
            // so the capsule is bound to run into a ball on the spot.
            capsule.radius = 0.25f;
            capsule.height = 1.8f;
            capsule.center = {0, 0.9f, 0};
        });
        h.Step();
    }
    // Walks the player 6 units along +x at a player's running speed, through the spot.
    void WalkThrough() {
        // 120 frames of 3.25/60 carry the walker from x = -3 to x = 3.5 in 2 s, passing the spot
        // at about frame 55.
        for (int i = 0; i < 120; ++i) {
            walker->transform.SetPosition(walker->transform.Position() + eng::Vec3{3.25f / 60, 0, 0});
            h.Step();
        }
        // The extra second lets a ball that was hit roll on, so a late or slow push shows in the
        // distance too.
        h.StepSeconds(1);
    }
    eng::Vec3 Ball() const { return ball->GetTransform().Position(); }
};

TEST(Ball, AFreeBallWaitingForAKickOffStaysOnItsSpotWhilePlayersWalkThrough) {
    KickOffSpotScene s;
    // The scene does not set this flag itself, so each test using it chooses between stoppage and
    // open play before anything moves.
    GameManager::SharedObject().IsGameReady = false;
    s.WalkThrough();
    EXPECT_LT(eng::Distance(s.Ball(), {0, 0.16f, 0}), 0.01f);
}

TEST(Ball, InOpenPlayThePlayerKnocksTheSameBallAway) {
    // The fixture's own check: the walk does reach the ball.
    KickOffSpotScene s;
    GameManager::SharedObject().IsGameReady = true;
    s.WalkThrough();
    // The same walk with play on moves the ball over 0.5, against under 0.01 in a stoppage, so the
    // flag accounts for the difference.
    EXPECT_GT(eng::Distance(s.Ball(), {0, 0.16f, 0}), 0.5f);
}

TEST(Ball, AStoppedBallAwayFromItsSpotIsLeftWhereItLies) {
    KickOffSpotScene s;
    GameManager::SharedObject().IsGameReady = false;
    // The walker stays at x = -3 in this test, so nothing but the script could pull the ball back
    // from 1.2 to the spot.
    s.ball->GetTransform().SetPosition({1.2f, 0.16f, 0});
    s.h.StepSeconds(0.5);
    EXPECT_NEAR(s.Ball().x, 1.2f, 0.01f);
}

TEST(GameManagerState, StartsWithItsInitialValues) {
    GameManager& m = GameManager::SharedObject();
    // Two calls must give the same object, since the flags set by tests reach the game through
    // this one instance.
    EXPECT_EQ(&m, &GameManager::SharedObject());
    EXPECT_EQ(m.playerTeamName, "PlayerTeam");
    EXPECT_EQ(m.opponentTeamName, "OpponentTeam");
    EXPECT_EQ(m.playerTeamShortName, "PTM");
    EXPECT_EQ(m.opponentTeamShortName, "OTM");
    EXPECT_FALSE(m.PlayerTeamFlagSprite);
    EXPECT_FALSE(m.playerTeamTexture);
    EXPECT_EQ(m.playerTeamGoals, 0);
    EXPECT_EQ(m.opponentTeamGoals, 0);
    // No scene is built here, so the values are those the shared object holds as the test begins;
    // IsGameReady left false by an earlier test in the same run, and not reset since, would fail
    // this line.
    EXPECT_TRUE(m.IsGameReady);
    EXPECT_TRUE(m.IsFirstHalf);
    EXPECT_FALSE(m.isQuickMatch);
    EXPECT_FALSE(m.OneGoalMatch);
    EXPECT_EQ(m.CurrentMatch, 0);
}

}  // namespace
