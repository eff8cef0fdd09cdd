// The cup's draw, its keys in the store, a cup resumed in a new run, and the bracket's labels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/TeamLists.h"
#include "game/flow/cup/MatchGoals.h"
#include "game/flow/cup/MatchesSceneController.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"
#include "tests/game/flow/FlowFixture.h"

using namespace game;

namespace {

// Follows a cup from its draw to its resumption: DrawCup is called directly over many seeds, then
// the cup screens are run through flowtest::Flow. The cup's lasting state is in the store, as
// opponents, scores, match number and pending flag, while GameManager and the two selection
// controllers hold the working copy. A new cup fills the store from the draw, and a pending one
// must rebuild the working copy from the store. Tests therefore set isQuickMatch and the keys
// before starting a scene and check sprites, labels and shared state afterwards.
struct DrawCase {
    int team;
    // The other three teams of the user's group in rising order; groups are blocks of four
    // indexes, so team 9 sits in 8 to 11 and meets 8, 10 and 11.
    std::array<int, 3> group;
    // First index of the neighbouring group that supplies match 4: group A (0 to 3) draws from 4
    // to 7, and group H (28 to 31) from 24 to 27.
    int partnerFirst;
    // First index of the 16-team half that holds the user's team, 0 or 16.
    int halfFirst;
    const char* letter;
};

TEST(CupDraw, GroupPartnerGroupHalvesAndSevenDifferentOpponents) {
    const DrawCase cases[] = {
        {0, {1, 2, 3}, 4, 0, "A"},
        {9, {8, 10, 11}, 12, 0, "C"},
        {31, {28, 29, 30}, 24, 16, "H"},
    };
    test::Harness h;
    auto& bracket = h.World().CreateObject("Bracket").AddComponent<MatchesSceneController>();
    for (const DrawCase& c : cases) {
        std::set<int> seenPartner;
        // Fixed seeds make the run repeatable, and 300 of them leave practically no chance that
        // one of the four partner teams is missed by luck.
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            eng::Random::Seed(seed);
            bracket.DrawCup(c.team);
            EXPECT_EQ(bracket.teamGroup, c.letter);
            EXPECT_EQ(bracket.match1TeamIndex, c.group[0]);
            EXPECT_EQ(bracket.match2TeamIndex, c.group[1]);
            EXPECT_EQ(bracket.match3TeamIndex, c.group[2]);
            EXPECT_GE(bracket.match4TeamIndex, c.partnerFirst);
            EXPECT_LT(bracket.match4TeamIndex, c.partnerFirst + 4);
            seenPartner.insert(bracket.match4TeamIndex);
            EXPECT_GE(bracket.match5TeamIndex, c.halfFirst) << "match 5 comes from the user's half";
            EXPECT_LT(bracket.match5TeamIndex, c.halfFirst + 16);
            std::set<int> opponents;
            for (int n = 1; n <= 7; ++n) {
                const int t = bracket.TeamIndexOf(n);
                EXPECT_GE(t, 0);
                EXPECT_LT(t, 32);
                EXPECT_NE(t, c.team);
                opponents.insert(t);
            }
            // A set drops repeats, so fewer than seven entries means that some opponent was drawn
            // twice.
            ASSERT_EQ(opponents.size(), 7u) << "team " << c.team << " seed " << seed;
        }
        EXPECT_EQ(seenPartner.size(), 4u) << "every team of the partner group can be drawn";
    }
}

TEST(MatchGoalsText, TwoDigitsEachSide) {
    EXPECT_EQ(MatchGoals::ScoreText(3, 1), "03 - 01");
    EXPECT_EQ(MatchGoals::ScoreText(12, 0), "12 - 00");
    EXPECT_EQ(MatchGoals::ScoreText(0, 10), "00 - 10");
}

// What a new run of the app starts with: the statics of the screens at their first values and
// the shared match state without any team's art.
void ForgetTheRun() {
    // Statics outlive a Flow, so without this reset the resumed cup could pass its checks on
    // values left by the first run instead of those read from the store.
    TeamSelectionController::teamIndex = 0;
    TeamSelectionController2::teamIndex = 0;
    GameManager& m = GameManager::SharedObject();
    m.playerTeamFlag = {};
    m.PlayerTeamFlagSprite = {};
    m.playerTeamTexture = {};
    m.playerTeamHDTexture = {};
    m.opponentTeamFlag = {};
    m.OpponentTeamFlagSprite = {};
    m.CurrentMatch = 0;
    m.isQuickMatch = false;
    eng::MaterialLibrary::Reset();
}

// A missing object or image gives a text that matches no flag, so a wrong path fails the
// comparison instead of dereferencing null.
std::string Sprite(flowtest::Flow& f, const std::string& path) {
    auto* image = f.Find<eng::UIImage>(path);
    return image ? image->sprite : "<none>";
}

TEST(CupStore, ANewCupIsSavedAndAResumedOneReadsBackUnchangedAfterARestart) {
    const std::string path = (std::filesystem::temp_directory_path() / "kickabout_cup_restart.json").string();
    // A file left by an aborted run could hold a pending cup, which would be resumed where this
    // test needs a new draw.
    std::filesystem::remove(path);
    const std::vector<std::string> flags = FlagSprites();
    std::array<int, 7> drawn{};

    {
        // The inner block destroys this game before the second one opens the same file.
        flowtest::Flow f({.prefsPath = path});
        GameManager::SharedObject().isQuickMatch = false;
        TeamSelectionController::teamIndex = 9;
        f.Start("MatchesScene");
        const eng::PrefStore& p = f.h.Prefs();
        EXPECT_EQ(p.GetInt(keys::HasPendingCup), 1);
        EXPECT_EQ(p.GetInt(keys::MatchNumber), 1);
        EXPECT_EQ(p.GetInt(keys::PlayerTeamIndex), 9);
        for (int n = 1; n <= 7; ++n) {
            drawn[n - 1] = p.GetInt(keys::CupTeamIndex(n));
            // -1 marks a match not yet played, since 0 is a real score.
            EXPECT_EQ(p.GetInt(keys::CupPlayerScore(n)), -1);
            EXPECT_EQ(p.GetInt(keys::CupOpponentScore(n)), -1);
            EXPECT_EQ(f.Find<MatchGoals>("Match" + std::to_string(n) + "/Score"), nullptr)
                << "an unplayed match shows no score";
        }
        EXPECT_EQ(drawn[0], 8);
        EXPECT_EQ(Sprite(f, "Match1/Flag"), flags[8]);
        EXPECT_EQ(Sprite(f, "Match3/Flag"), flags[11]);
        EXPECT_EQ(Sprite(f, "Match4/Flag"), "ui_flag_unknown") << "knock-out flags wait for their match";
        // Both values are the opponent's team index: match 1 is against team 8, the lowest other
        // index in team 9's group.
        EXPECT_EQ(GameManager::SharedObject().CurrentMatch, 8);
        EXPECT_EQ(TeamSelectionController2::teamIndex, 8);

        // Match 1 won 2-1, as the full-time bookkeeping writes it, and the store flushed.
        f.h.Prefs().SetInt(keys::CupPlayerScore(1), 2);
        f.h.Prefs().SetInt(keys::CupOpponentScore(1), 1);
        // The number goes straight to 4 while matches 2 and 3 keep their -1 scores. This makes a
        // knock-out match the next one, so its flag must appear, and still leaves Match2 without a
        // score.
        f.h.Prefs().SetInt(keys::MatchNumber, 4);
        // The second game shares only the file with this one, so the values must be on disk before
        // the block ends.
        ASSERT_TRUE(f.h.Prefs().Flush());
    }

    ForgetTheRun();
    {
        flowtest::Flow f({.prefsPath = path});
        f.Start("MatchesScene");
        // Equal indexes show that the pending cup was read back and not drawn again.
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(f.h.Prefs().GetInt(keys::CupTeamIndex(n)), drawn[n - 1]) << n;
        f.h.Step();
        auto* label = f.Find<eng::UIText>("Match1/Score");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "02 - 01");
        EXPECT_EQ(f.Find<MatchGoals>("Match2/Score"), nullptr);
        // The array counts from 0 and matches from 1, so drawn[3] is the opponent of match 4.
        EXPECT_EQ(Sprite(f, "Match4/Flag"), flags[static_cast<size_t>(drawn[3])]) << "match 4 is next";
        EXPECT_EQ(Sprite(f, "Match5/Flag"), "ui_flag_unknown");

        GameManager& m = GameManager::SharedObject();
        EXPECT_EQ(m.CurrentMatch, drawn[3]);
        EXPECT_EQ(TeamSelectionController2::teamIndex, drawn[3]);
        EXPECT_EQ(m.OpponentTeamFlagSprite.name, flags[static_cast<size_t>(drawn[3])]);
        // The user's side comes back whole: index, flag, flag image and kits.
        EXPECT_EQ(TeamSelectionController::teamIndex, 9);
        EXPECT_EQ(m.PlayerTeamFlagSprite.name, flags[9]);
        EXPECT_EQ(m.playerTeamFlag.name, FlagTextures()[9]);
        EXPECT_EQ(m.playerTeamTexture.name, KitTextures()[9]);
        EXPECT_EQ(m.playerTeamHDTexture.name, HDKitTextures()[9]);
        EXPECT_EQ(m.playerTeamName, Names()[9]);
        EXPECT_EQ(m.opponentTeamName, Names()[static_cast<size_t>(drawn[3])]);
    }
    std::filesystem::remove(path);
}

TEST(CupStore, AWonCupStillPendingShowsEveryFlagAndHandsOverTeamOne) {
    flowtest::Flow f;
    GameManager::SharedObject().isQuickMatch = false;
    f.h.Prefs().SetInt(keys::HasPendingCup, 1);
    // 8 is one past the last match, the number a won final leaves behind.
    f.h.Prefs().SetInt(keys::MatchNumber, 8);
    for (int n = 1; n <= 7; ++n) {
        f.h.Prefs().SetInt(keys::CupTeamIndex(n), 20 + n);
        f.h.Prefs().SetInt(keys::CupPlayerScore(n), 1);
        f.h.Prefs().SetInt(keys::CupOpponentScore(n), 0);
    }
    f.Start("MatchesScene");
    const std::vector<std::string> flags = FlagSprites();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Sprite(f, "Match" + std::to_string(n) + "/Flag"), flags[static_cast<size_t>(20 + n)]);
    // There is no eighth slot to read an opponent from, so team index 1 is handed over although
    // the stored opponents are 21 to 27.
    EXPECT_EQ(GameManager::SharedObject().CurrentMatch, 1);
}

TEST(CupScreens, BackAndNextOnlyInTheCup) {
    flowtest::Flow f;
    // A bare scene is enough here, as the test only asks whether Play leads to this name.
    f.h.Engine().GetScenes().RegisterBuilder("KickOffScene", [](eng::World& w) { w.CreateObject("Landed"); });
    GameManager::SharedObject().isQuickMatch = false;
    f.h.Prefs().SetInt(keys::HasPendingCup, 0);
    f.Start("GroupsScene");
    f.Tap("Next");
    ASSERT_EQ(f.Scene(), "MatchesScene");
    f.Tap("Play");
    EXPECT_EQ(f.Scene(), "KickOffScene");

    // The same screen is started again with only the mode changed, so Back staying put is down to
    // this flag.
    GameManager::SharedObject().isQuickMatch = true;
    f.Start("GroupsScene");
    f.Tap("Back");
    EXPECT_EQ(f.Scene(), "GroupsScene") << "outside the cup the groups screen keeps still";
}

}  // namespace
