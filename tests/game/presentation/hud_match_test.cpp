// The match screen between and after the halves: the half-time dialog's button starts the
// second half the way the mode asks, the overlay gets out of the way once a half is over, and a
// whole match plays out under the autopilot from kick-off to full time.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/presentation/OtherDialoguesActive.h"
#include "game/presentation/joyStickTextControler.h"
#include "game/team/GameUIHandler.h"
#include "game/team/PlayerPosition.h"
#include "tests/game/presentation/HudFixture.h"
#include "tools/autopilot/Autopilot.h"

using namespace game;

namespace {

struct SecondHalfCase {
    bool isQuickMatch;
    const char* scene;
};

class SecondHalfButton : public testing::TestWithParam<SecondHalfCase> {};

TEST_P(SecondHalfButton, StartsTheSecondHalfThroughTheModesScreen) {
    const SecondHalfCase c = GetParam();
    GameManager& m = GameManager::SharedObject();
    m.isQuickMatch = c.isQuickMatch;
    PlayerPosition::PlayerTurn = true;
    test::MatchScreen s;
    s.Load();
    m.playerTeamGoals = 1;
    s.EndHalf();
    ASSERT_TRUE(s.Shown("Canvas/HalfTimeDialog"));
    EXPECT_FALSE(s.Find("Canvas/MatchEndDialog")) << "half time takes the full-time dialog away";
    EXPECT_FALSE(s.h.Engine().GetWorld().Find("GameGUI")) << "the match controls go";
    s.h.Step();
    EXPECT_EQ(s.Find("Canvas/HalfTimeDialog/UserGoals")->GetComponent<eng::UIText>()->text, "1");

    s.Tap("Canvas/HalfTimeDialog/PlaySecondHalf");
    EXPECT_EQ(s.Scene(), c.scene);
    EXPECT_FALSE(m.IsFirstHalf);
    EXPECT_EQ(m.GameTime, 0);
    EXPECT_FALSE(InitGame::halfComplete);
    EXPECT_FALSE(PlayerPosition::PlayerTurn) << "the computer kicks off the second half";
    EXPECT_EQ(m.playerTeamGoals, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, SecondHalfButton,
                         testing::Values(SecondHalfCase{true, "MatchScene"}, SecondHalfCase{false, "KickOffScene"}),
                         [](const testing::TestParamInfo<SecondHalfCase>& i) {
                             return i.param.isQuickMatch ? "Quick" : "Cup";
                         });

TEST(MatchScreen, OnceAHalfIsOverTheJoystickGoesAndTheDialogWatcherSaysSo) {
    test::MatchScreen s;
    s.Load();
    eng::GameObject* stick = s.Find("Hud/UJoyStick");
    eng::GameObject* pad = s.Find("Hud/JoystickBackground");
    ASSERT_TRUE(stick && pad);
    EXPECT_EQ(stick->transform.Position(), joyStickTextControler::Shown);
    auto* oda = s.h.Engine().GetWorld().Find("Main Camera")->GetComponent<OtherDialoguesActive>();
    ASSERT_NE(oda, nullptr);
    EXPECT_FALSE(oda->isOtherDialogueActive);

    s.EndHalf();
    s.h.Step();
    EXPECT_TRUE(oda->isOtherDialogueActive);
    EXPECT_EQ(stick->transform.Position(), joyStickTextControler::Hidden);
    EXPECT_EQ(pad->transform.Position(), joyStickTextControler::BackgroundHidden);
    EXPECT_EQ(s.Find("Hud/ScoreTimeGui")->transform.Position(), eng::Vec3{}) << "the score bar stays for the dialog";
}

TEST(MatchScreen, TheControlsKeepTheHandlerThePlayersReadWhateverTheOverlayHas) {
    test::MatchScreen s;
    s.Load();
    GameUIHandler* handler = GameUIHandler::Instance.Get();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Owner().name, "GameGUI");
    EXPECT_TRUE(handler->PassBtnObj);
}

// Kick-off to full time: two halves, the kick-off screen between them (a cup match, as a match
// started directly is), and the way out, all through taps on the screen.
TEST(WholeMatch, TheAutopilotPlaysBothHalvesAndLeaves) {
    test::Harness h;
    h.LoadScene("MatchScene");
    Autopilot pilot(h.Engine(), 11);
    h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
    ASSERT_TRUE(h.StepUntil([&] { return pilot.Finishes() > 0; }, 400)) << "full time was reached and left";
    EXPECT_EQ(pilot.SecondHalves(), 1);
    EXPECT_EQ(pilot.KickOffScreens(), 1);
    EXPECT_FALSE(GameManager::SharedObject().IsFirstHalf);
    EXPECT_EQ(h.CountLogged("Game started"), 2);
    h.Step(2);
    EXPECT_EQ(eng::Scenes::ActiveName(), "MatchesScene") << "the cup's next match is the second";
    // (The match writes a few error lines of its own by rule, so the error log is no measure.)
    EXPECT_FALSE(h.Engine().Failed());
}

}  // namespace
