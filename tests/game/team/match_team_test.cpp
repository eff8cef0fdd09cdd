// The user's side as the match scene lays it out: the ten players and their roles, the kick-off
// player at the ball, and the controls at the bottom right, pressed by touch.
#include <gtest/gtest.h>

#include <map>

#include "TeamFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Loads the real match scene and checks its layout and its touch controls instead of building a
// team by hand. Load has to run first in each test, since the handler and the scene's objects are
// reached only after it. Layout tests then search the world by tag or component and compare
// positions, while the touch tests press a button through its screen rectangle and read the match
// state after the frames have run.
struct MatchScene {
    test::Harness h;
    // Call through ASSERT_NO_FATAL_FAILURE: a scene that does not load ends the test there.
    void Load() {
        // Statics outlive a test, so they are reset before the scene loads; resetting afterwards
        // would undo what its objects set while starting.
        teamtest::TeamScene::ResetStatics();
        h.LoadScene("MatchScene");
        h.Step();
    }
    GameUIHandler& Ui() { return *GameUIHandler::Instance; }
    // Presses at the centre of a button's rectangle for one frame.
    void Tap(const eng::Ref<eng::GameObject>& button) {
        const eng::Rect r = button->GetComponent<eng::UIButton>()->ScreenRect(1280, 720);
        // The rectangle's y grows downward and the touch's y grows upward, so the centre is
        // flipped. A button at y = 600 with height 100 has its centre at 650 and is touched at 70.
        const Vec2 at{r.x + r.width / 2, 720 - (r.y + r.height / 2)};
        h.TouchDown(1, at);
        h.Step();
        h.TouchUp(1, at);
        // The release needs a frame of its own, so when Tap returns the button has already been
        // let go.
        h.Step();
    }
};

TEST(MatchTeam, TenPlayersFillTheOwnHalfWithTwoOfEachSidedRole) {
    MatchScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    const auto players = s.h.World().FindAllWithTag("Player");
    ASSERT_EQ(players.size(), 10u);
    std::map<Player::PlayerType, int> roles;
    for (const eng::GameObject* p : players) {
        const Player* player = p->GetComponent<Player>();
        ASSERT_NE(player, nullptr) << p->name;
        const auto* body = p->GetComponent<eng::Rigidbody>();
        ASSERT_NE(body, nullptr) << p->name;
        EXPECT_TRUE(body->isKinematic) << p->name;
        EXPECT_NE(p->GetComponent<eng::CapsuleCollider>(), nullptr) << p->name;
        const Vec3 at = p->transform.Position();
        EXPECT_LT(at.x, 0) << p->name << " stands in the user's half";
        EXPECT_GT(at.x, -55) << p->name;
        EXPECT_LT(std::abs(at.z), 37.5f) << p->name;
        const auto t = player->playerType;
        const bool left = t == Player::PlayerType::AttackerLeft || t == Player::PlayerType::MidFielderLeft ||
                          t == Player::PlayerType::DefenderLeft;
        // Left roles belong at positive z and the others at negative z; flipping the sign lets one
        // check serve both, so a right-sided player at z = -12 is tested as 12.
        EXPECT_GE(left ? at.z : -at.z, 0) << p->name << " keeps to its side";
        ++roles[t];
    }
    using T = Player::PlayerType;
    EXPECT_EQ(roles[T::AttackerLeft], 1);
    EXPECT_EQ(roles[T::AttackerRight], 1);
    // One of each attacker and two of these four roles make ten, which with the count above leaves
    // no player in any other role.
    for (T t : {T::MidFielderLeft, T::MidFielderRight, T::DefenderLeft, T::DefenderRight}) EXPECT_EQ(roles[t], 2);
    EXPECT_NE(s.h.World().Find("Highlight"), nullptr);
}

TEST(MatchTeam, TheKickOffPlayerStandsAtTheBallAndWaitsOutsideTheCircle) {
    MatchScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    const auto kickOffs = s.h.World().FindAllComponents<PlayerPosition>();
    ASSERT_EQ(kickOffs.size(), 1u);
    const PlayerPosition& k = *kickOffs[0];
    ASSERT_TRUE(k.InitialPositonTransform);
    EXPECT_EQ(&k.InitialPositonTransform->transform, &k.GetTransform());
    // A kick-off press from 1.5 away does not open play, so the player has to start closer than
    // that.
    EXPECT_LT(eng::Distance(k.InitialPosition, {0, 0.16f, 0}), 1.5f);
    ASSERT_TRUE(k.SecondaryPositonTransform);
    EXPECT_NE(k.SecondaryPositonTransform->tag, "Player") << "the marker is not a teammate";
    EXPECT_GT(eng::Distance(k.SecondaryPosition, {0, 0, 0}), 9.15f) << "outside the centre circle";
    ASSERT_TRUE(k.passingPlayer);
    EXPECT_EQ(k.passingPlayer->tag, "Player");
}

TEST(MatchTeam, TheButtonsSitAtTheBottomRightClearOfTheJoystick) {
    MatchScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    GameUIHandler& ui = s.Ui();
    std::vector<eng::Rect> rects;
    for (auto* b : {&ui.PassBtnObj, &ui.SprintBtnObj, &ui.ShootBtnObj, &ui.TackleBtnObj}) {
        ASSERT_TRUE(*b);
        const auto* button = (*b)->GetComponent<eng::UIButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_NE((*b)->GetComponentInChildren<eng::UIText>(true), nullptr) << "labelled";
        const eng::Rect r = button->ScreenRect(1280, 720);
        EXPECT_GE(r.x, 640) << "right half";
        EXPECT_GE(r.y, 300) << "lower part";
        EXPECT_LE(r.x + r.width, 1280);
        EXPECT_LE(r.y + r.height, 720);
        // Two rectangles overlap only if their spans cross on both axes. The comparisons are
        // strict, so a button ending at x = 900 may touch one that begins there.
        for (const eng::Rect& o : rects)
            EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
                << "overlap";
        // Added only after the comparison, so a button is never checked against itself and each
        // pair is checked once.
        rects.push_back(r);
    }
    ASSERT_TRUE(ui.JoystickX);
    ASSERT_TRUE(ui.JoystickY);
    EXPECT_FALSE(ui.JoystickX->Visible()) << "debug readouts hidden without the debug flag";
    EXPECT_FALSE(ui.JoystickY->Visible());
}

TEST(MatchTeam, ATouchOnPassTakesTheKickOff) {
    MatchScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    ASSERT_FALSE(GameManager::SharedObject().IsGameReady);
    ASSERT_TRUE(s.Ui().PassBtnObj->ActiveSelf()) << "shown for our kick-off";
    s.Tap(s.Ui().PassBtnObj);
    EXPECT_TRUE(GameManager::SharedObject().IsGameReady);
    EXPECT_FALSE(s.Ui().PassBtnPressed) << "released";
    // Open play: the steered player shows its buttons.
    s.h.Step();
    EXPECT_TRUE(s.Ui().SprintBtnObj->ActiveSelf());
}

TEST(MatchTeam, TheDebugFlagShowsTheJoystickReadouts) {
    MatchScene s;
    // Set before loading, because the readouts are shown or hidden as the scene starts; the reset
    // in Load leaves this flag alone.
    GameUIHandler::showDebug = true;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    ASSERT_TRUE(s.Ui().JoystickX->Visible());
    // Both values are exact in binary, so the texts below need no rounding.
    s.h.SetJoystick({0.5f, -0.25f});
    s.h.Step();
    EXPECT_EQ(s.Ui().JoystickX->text, "XVal=0.5");
    EXPECT_EQ(s.Ui().JoystickY->text, "YVal=-0.25");
    // The flag is static, and the button layout test expects the readouts to be hidden.
    GameUIHandler::showDebug = false;
}

}  // namespace
