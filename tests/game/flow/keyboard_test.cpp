// The screens from a keyboard or a pad alone: arrows or the stick move a visible focus between
// the buttons, Enter or A presses, Escape or B goes back, and left and right browse the teams.
#include <gtest/gtest.h>

#include <string>

#include "FlowFixture.h"
#include "engine/ui/Interface.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

using namespace game;

namespace {

using flowtest::Flow;

struct Keys : Flow {
    void Press(const char* key) {
        h.PressKey(key);
        h.Step();
        h.ReleaseKey(key);
        h.Step(2);
    }
    std::string Focused() {
        const eng::UIButton* b = h.Engine().GetInterface().Focus();
        return b ? b->Owner().name : "";
    }
};

TEST(Keyboard, FromTheMainMenuToTheKickOffAndBackWithKeysAndAPad) {
    Keys k;
    k.Start("MainMenu");
    k.Press("return");
    EXPECT_EQ(k.Focused(), "Play") << "the first key shows the focus, on the button nearest the middle";
    k.Press("return");
    ASSERT_EQ(k.Scene(), "GameSelectionScene");
    EXPECT_EQ(k.Focused(), "SingleMatch") << "the focus lands near where it was";
    k.Press("left");
    EXPECT_EQ(k.Focused(), "QuickMatch");
    k.Press("gamepad a");
    ASSERT_EQ(k.Scene(), "1stTeamSelection");

    // Left and right browse the teams; down and right reach the screen's own buttons.
    EXPECT_EQ(k.Focused(), "PrevTeam");
    const int team = TeamSelectionController::teamIndex;
    k.Press("right");
    k.Press("gamepad dpad right");
    k.Press("left");
    EXPECT_EQ(TeamSelectionController::teamIndex, team + 1);
    k.Press("down");
    EXPECT_EQ(k.Focused(), "Back");
    k.Press("right");
    EXPECT_EQ(k.Focused(), "Next");
    k.Press("return");
    ASSERT_EQ(k.Scene(), "KickOffScene");

    // B is back; on the opponent's screen the pad's stick browses too.
    EXPECT_EQ(k.Focused(), "KickOffButton");
    k.Press("gamepad b");
    ASSERT_EQ(k.Scene(), "2ndTeamSelection");
    EXPECT_EQ(k.Focused(), "NextTeam");
    const int opponent = TeamSelectionController2::teamIndex;
    k.h.Input().SetGamepadStick({1, 0});
    k.h.Step();
    k.h.Input().SetGamepadStick({});
    k.h.Step();
    EXPECT_EQ(TeamSelectionController2::teamIndex, opponent + 1);
    k.Press("escape");
    EXPECT_EQ(k.Scene(), "1stTeamSelection");
}

}  // namespace
