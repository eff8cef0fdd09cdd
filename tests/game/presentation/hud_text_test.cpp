// The score bar's texts and flags: the clock's minutes and seconds, the score in both halves,
// and the flags and numbers trading sides when the view turns round for the second half.
#include <gtest/gtest.h>

#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/ScoreFieldController.h"
#include "game/presentation/Teams.h"
#include "game/presentation/TimeFieldController.h"
#include "game/presentation/flag2script.h"
#include "tests/game/presentation/HudFixture.h"

using namespace game;

namespace {

TEST(TimeText, ReadsAsMinutesAndSeconds) {
    const struct {
        int gameTime;
        const char* text;
    } cases[] = {
        {0, "00:00"},   {5, "00:05"},   {59, "00:59"},  {60, "01:00"},  {65, "01:05"},
        {481, "08:01"}, {599, "09:59"}, {600, "10:00"}, {754, "12:34"}, {6000, "100:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeFieldController::TimeText(c.gameTime), c.text) << c.gameTime;
}

TEST(ScoreText, PutsTheUserFirstInTheFirstHalfAndSecondInTheSecond) {
    const struct {
        bool player, opposite, firstHalf;
        int user, computer;
        const char* text;
    } cases[] = {
        {true, true, true, 2, 1, "2 - 1"}, {true, true, false, 2, 1, "1 - 2"}, {true, true, false, 10, 0, "0 - 10"},
        {true, false, false, 2, 1, "2"},   {false, true, true, 2, 1, "1"},     {false, false, true, 2, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreFieldController::ScoreText(c.player, c.opposite, c.firstHalf, c.user, c.computer), c.text)
            << c.player << c.opposite << " first half " << c.firstHalf;
}

// The clock label on its own: it follows the clock only in open play.
TEST(TimeField, KeepsItsTextWhilePlayIsStopped) {
    test::Harness h;
    eng::UIText* label = nullptr;
    h.BuildScene("Clock", [&](eng::World& w) {
        eng::GameObject& o = w.CreateObject("Time");
        label = &o.AddComponent<eng::UIText>();
        label->text = "--:--";
        o.AddComponent<TimeFieldController>();
    });
    GameManager& m = GameManager::SharedObject();
    m.IsGameReady = false;
    m.GameTime = 65;
    h.Step(3);
    EXPECT_EQ(label->text, "--:--") << "until play first opens the scene's text stays";
    m.IsGameReady = true;
    h.Step();
    EXPECT_EQ(label->text, "01:05");
    m.IsGameReady = false;
    m.GameTime = 754;
    h.Step();
    EXPECT_EQ(label->text, "01:05") << "a stoppage freezes the text";
    m.IsGameReady = true;
    h.Step();
    EXPECT_EQ(label->text, "12:34");
}

// The real score bar of the match scene, in each half.
struct HalfCase {
    bool firstHalf;
    const char* score;
    float userFlagX, computerFlagX;
};

class ScoreBar : public testing::TestWithParam<HalfCase> {};

TEST_P(ScoreBar, FlagsAndNumbersStandOnTheSidesOfTheView) {
    const HalfCase c = GetParam();
    GameManager& m = GameManager::SharedObject();
    m.IsFirstHalf = c.firstHalf;
    m.playerTeamGoals = 3;
    m.opponentTeamGoals = 1;
    m.PlayerTeamFlagSprite = {teams::FlagSpriteName(5)};
    m.OpponentTeamFlagSprite = {teams::FlagSpriteName(9)};
    test::MatchScreen s;
    s.Load();
    if (c.firstHalf) {
        // A first half starts from 0 - 0; the goals of this test come in during play.
        m.playerTeamGoals = 3;
        m.opponentTeamGoals = 1;
    }
    s.h.StepSeconds(0.1);

    auto* score = s.Find("Hud/ScoreTimeGui/Score")->GetComponent<eng::UIText>();
    auto* userFlag = s.Find("Hud/ScoreTimeGui/Flag1")->GetComponent<eng::UIImage>();
    auto* computerFlag = s.Find("Hud/ScoreTimeGui/Flag2")->GetComponent<eng::UIImage>();
    EXPECT_EQ(score->text, c.score);
    EXPECT_EQ(userFlag->offset.x, c.userFlagX);
    EXPECT_EQ(computerFlag->offset.x, c.computerFlagX);
    EXPECT_EQ(userFlag->sprite, teams::FlagSpriteName(5));
    EXPECT_EQ(computerFlag->sprite, teams::FlagSpriteName(9));
    EXPECT_TRUE(s.h.Logged("playerteamflag sprite=" + teams::FlagSpriteName(5)));
    EXPECT_TRUE(s.h.Logged("flag2script sprite=" + teams::FlagSpriteName(9)));
    EXPECT_TRUE(s.h.Logged("playerteamflag gamemanager obj=GameManager"));

    // On the screen the user's flag is on the side of the user's number.
    const int w = s.h.Engine().ScreenWidth(), hgt = s.h.Engine().ScreenHeight();
    const bool userOnLeft = userFlag->ScreenRect(w, hgt).x < computerFlag->ScreenRect(w, hgt).x;
    EXPECT_EQ(userOnLeft, c.firstHalf);
}

// The flags stand at x = -317 and 240, and change sides at half time.
INSTANTIATE_TEST_SUITE_P(Halves, ScoreBar,
                         testing::Values(HalfCase{true, "3 - 1", -317, 240}, HalfCase{false, "1 - 3", 240, -317}),
                         [](const testing::TestParamInfo<HalfCase>& i) {
                             return i.param.firstHalf ? "FirstHalf" : "SecondHalf";
                         });

TEST(ScoreBar, AMatchStartedWithoutTheSelectionScreensShowsTheFirstTwoTeams) {
    test::MatchScreen s;
    s.Load();
    EXPECT_EQ(s.Find("Hud/ScoreTimeGui/Flag1")->GetComponent<eng::UIImage>()->sprite, teams::FlagSpriteName(0));
    EXPECT_EQ(s.Find("Hud/ScoreTimeGui/Flag2")->GetComponent<eng::UIImage>()->sprite, teams::FlagSpriteName(1));
    EXPECT_TRUE(s.h.Logged("playerteamflag sprite="));
}

}  // namespace
