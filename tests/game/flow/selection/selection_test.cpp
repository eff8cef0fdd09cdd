// The mode screen's lock, the team screens' wrap-around and kits, the quick match's drawn
// opponent, team names, and the kick-off screen's 5.6-second way into the match.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/TeamLists.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/flow/selection/FirstTeamSelectionHandler.h"
#include "game/flow/selection/KickOffController.h"
#include "game/flow/selection/TeamNameController.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"
#include "game/team/PlayerPosition.h"
#include "tests/game/flow/FlowFixture.h"

using namespace game;

namespace {

using flowtest::Flow;

// Registers a one-object builder under each given scene name, so a button that leads there
// completes its scene change without running the real screen. Call it before the tap that leaves;
// afterwards a test needs only the active scene's name to know where it landed.
void LandIn(Flow& f, std::initializer_list<const char*> scenes) {
    for (const char* s : scenes)
        f.h.Engine().GetScenes().RegisterBuilder(s, [](eng::World& w) { w.CreateObject("Landed"); });
}

// The lock is tried from three sides in one run: closed, opened by a reward, and bypassing team
// selection when a cup is pending. The steps depend on each other, because the unlock flag set
// midway is what the last part finds still set.
TEST(ModeScreen, TheCupStaysLockedUntilARewardedVideo) {
    Flow f;
    LandIn(f, {"1stTeamSelection", "MatchesScene"});
    f.Start("GameSelectionScene");
    ASSERT_TRUE(f.h.World().FindPath("WatchVideo")->ActiveSelf());
    f.Tap("InternationalCup");
    EXPECT_EQ(f.Scene(), "GameSelectionScene") << "a locked cup does nothing";
    f.Tap("WatchVideo");
    EXPECT_EQ(f.Scene(), "GameSelectionScene") << "without ads the video never comes";
    EXPECT_FALSE(GameSelectionHandler::isTournamentUnlocked);

    // The reward arrives while the screen is up.
    ASSERT_TRUE(GameSelectionHandler::Instance);
    // No video can play here, so the reward callback is called by hand on the live handler. That
    // handler exists only while the mode screen is up, hence the assertion before it.
    GameSelectionHandler::Instance->OnRewardVideoSuccess();
    EXPECT_FALSE(f.h.World().FindPath("WatchVideo")->ActiveSelf());
    // Cleared first, so that finding it true after the tap proves that choosing the cup sets it.
    PlayerPosition::PlayerTurn = false;
    f.Tap("InternationalCup");
    EXPECT_EQ(f.Scene(), "1stTeamSelection");
    const GameManager& m = GameManager::SharedObject();
    EXPECT_FALSE(m.isQuickMatch);
    EXPECT_FALSE(m.OneGoalMatch);
    EXPECT_TRUE(m.IsFirstHalf);
    EXPECT_TRUE(PlayerPosition::PlayerTurn);
    EXPECT_EQ(f.h.Prefs().GetString(keys::MatchType), keys::ModeTournament);

    // A cup in progress skips team selection, and the lock stays open for the run.
    f.h.Prefs().SetInt(keys::HasPendingCup, 1);
    // The preference is written before the scene starts again. The unlock flag is static, so the
    // newly built screen hides its video button without a second reward.
    f.Start("GameSelectionScene");
    EXPECT_FALSE(f.h.World().FindPath("WatchVideo")->ActiveSelf());
    f.Tap("InternationalCup");
    EXPECT_EQ(f.Scene(), "MatchesScene");
}

// Both modes set isQuickMatch, so that flag alone does not tell them apart: a quick match has
// OneGoalMatch true as well, a single match has it false. The saved match type differs too.
TEST(ModeScreen, QuickAndSingleMatchSetTheirFlags) {
    Flow f;
    LandIn(f, {"1stTeamSelection"});
    f.Start("GameSelectionScene");
    f.Tap("QuickMatch");
    EXPECT_TRUE(f.h.Logged("QuickMatchBtnclick"));
    EXPECT_TRUE(GameManager::SharedObject().isQuickMatch);
    EXPECT_TRUE(GameManager::SharedObject().OneGoalMatch);
    EXPECT_EQ(f.h.Prefs().GetString(keys::MatchType), keys::ModeQuickMatch);

    f.Start("GameSelectionScene");
    f.Tap("SingleMatch");
    EXPECT_TRUE(GameManager::SharedObject().isQuickMatch);
    EXPECT_FALSE(GameManager::SharedObject().OneGoalMatch);
    EXPECT_EQ(f.h.Prefs().GetString(keys::MatchType), keys::ModeSingleMatch);
    EXPECT_EQ(f.Scene(), "1stTeamSelection");
}

struct WrapCase {
    const char* scene;
    // Points at the controller's static index, so one loop can set it before the screen opens and
    // read it back after the tap, whichever side is tested.
    int* index;
    const char* material;
    int from;
    const char* arrow;
    int expected;
};

TEST(TeamScreens, TheListWrapsAtBothEndsAndDressesTheKit) {
    // The list has 32 teams, 0 to 31: one step back from 0 gives 31, one step on from 31 gives 0.
    const WrapCase cases[] = {
        {"1stTeamSelection", &TeamSelectionController::teamIndex, "Team1Kit", 0, "PrevTeam", 31},
        {"1stTeamSelection", &TeamSelectionController::teamIndex, "Team1Kit", 31, "NextTeam", 0},
        {"2ndTeamSelection", &TeamSelectionController2::teamIndex, "Team2Kit", 0, "PrevTeam", 31},
        {"2ndTeamSelection", &TeamSelectionController2::teamIndex, "Team2Kit", 31, "NextTeam", 0},
    };
    // Flags, kits and names are parallel lists, so one index must pick the matching entry in all
    // three.
    const auto flags = FlagSprites();
    const auto kits = KitTextures();
    for (const WrapCase& c : cases) {
        Flow f;
        *c.index = c.from;
        f.Start(c.scene);
        f.Tap(c.arrow);
        EXPECT_EQ(*c.index, c.expected) << c.scene << " " << c.arrow;
        EXPECT_EQ(f.Find<eng::UIImage>("TeamFlag")->sprite, flags[static_cast<size_t>(c.expected)]);
        EXPECT_EQ(eng::MaterialLibrary::Get(c.material).texture, kits[static_cast<size_t>(c.expected)]);
        // The flag and the kit must be right straight after the tap; the name label is given one
        // more frame before it is read.
        f.h.Step();
        EXPECT_EQ(f.Find<eng::UIText>("TeamName")->text, Names()[static_cast<size_t>(c.expected)]);
    }
}

TEST(TeamScreens, AQuickMatchDrawsAnotherTeamAndNamesIt) {
    Flow f;
    LandIn(f, {"KickOffScene"});
    GameManager& m = GameManager::SharedObject();
    m.isQuickMatch = true;
    m.OneGoalMatch = true;
    m.opponentTeamName = "Stale";
    TeamSelectionController::teamIndex = 5;
    f.Start("1stTeamSelection");
    f.Tap("Next");
    ASSERT_EQ(f.Scene(), "KickOffScene");
    // The draw is random, so the index is read back and every later expectation is derived from
    // it: log line, names, flag and kit.
    const int opponent = TeamSelectionController2::teamIndex;
    EXPECT_NE(opponent, 5);
    EXPECT_TRUE(f.h.Logged("------ is single match"));
    EXPECT_TRUE(f.h.Logged("opponent team index=" + std::to_string(opponent)));
    EXPECT_EQ(m.opponentTeamName, Names()[static_cast<size_t>(opponent)]);
    EXPECT_EQ(m.opponentTeamShortName, TeamNameController::ShortName(m.opponentTeamName));
    EXPECT_EQ(m.OpponentTeamFlagSprite.name, FlagSprites()[static_cast<size_t>(opponent)]);
    EXPECT_EQ(eng::MaterialLibrary::Get("Team2Kit").texture, KitTextures()[static_cast<size_t>(opponent)]);

    // The draw never lands on the user's own team.
    auto* handler = FirstTeamSelectionHandler::Instance.Get();
    ASSERT_EQ(handler, nullptr) << "the team screen is gone";
    auto& drawer = f.h.World().CreateObject("Drawer").AddComponent<FirstTeamSelectionHandler>();
    // Both ends of the list and one team in the middle, 200 seeds each. A fair draw over all 32
    // teams that forgot to exclude the user's would hit it about 6 times in 200, so such a slip
    // would hardly go unseen.
    for (int t : {0, 17, 31}) {
        TeamSelectionController::teamIndex = t;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            eng::Random::Seed(seed);
            drawer.GetRandomOpponentTeam();
            ASSERT_NE(TeamSelectionController2::teamIndex, t);
        }
    }
}

TEST(TeamScreens, SingleMatchBackGoesToTheModeScreenKeepingBothTeams) {
    Flow f;
    LandIn(f, {"GameSelectionScene"});
    // Equal on purpose: a screen that moved the opponent off the user's team would show up as a
    // changed index.
    TeamSelectionController::teamIndex = 4;
    TeamSelectionController2::teamIndex = 4;
    f.Start("2ndTeamSelection");
    f.Tap("Back");
    EXPECT_EQ(f.Scene(), "GameSelectionScene");
    EXPECT_EQ(TeamSelectionController::teamIndex, 4);
    EXPECT_EQ(TeamSelectionController2::teamIndex, 4) << "the user may pick their own team as the opponent";
}

// Both sides of each pair share one description; each type still offers a scene exactly the
// fields and operations it always did, the user's screen its own team-1 materials on top.
TEST(TeamScreens, EachSideKeepsItsSceneFieldsAndOperations) {
    // Names are compared as sets, so the order of registration does not matter, but a missing name
    // and an extra one both fail.
    struct Described {
        const char* type;
        std::set<std::string> fields;
        std::set<std::string> operations;
    };
    const std::set<std::string> browsing{"NextTeamClick", "PrevTeamClick", "NextClick", "BackClick"};
    const std::set<std::string> lists{"teams", "textures", "HDTextures", "teamImgs"};
    const Described cases[] = {
        {"FirstTeamSelectionHandler",
         {"Team1Material", "Team1HDMaterial", "Team2Material", "Team2HDMaterial"},
         browsing},
        {"SecondTeamSelectionHandler", {"Team2Material", "Team2HDMaterial"}, browsing},
        {"TeamSelectionController", lists, {}},
        {"TeamSelectionController2", lists, {}},
    };
    Flow f;
    for (const Described& c : cases) {
        const eng::ComponentType* type = eng::ComponentRegistry::Find(c.type);
        ASSERT_TRUE(type) << c.type;
        std::set<std::string> fields, operations;
        for (const auto& field : type->fields) fields.insert(field.name);
        for (const auto& op : type->operations) operations.insert(op.name);
        EXPECT_EQ(fields, c.fields) << c.type;
        EXPECT_EQ(operations, c.operations) << c.type;
    }
}

// The name is cut to three letters and put in capitals; shorter names, down to the empty one, come
// back at their own length.
TEST(TeamNames, ShortNamesTakeThreeLettersOrWhatThereIs) {
    EXPECT_EQ(TeamNameController::ShortName("Brazil"), "BRA");
    EXPECT_EQ(TeamNameController::ShortName("Oman"), "OMA");
    EXPECT_EQ(TeamNameController::ShortName("Uz"), "UZ");
    EXPECT_EQ(TeamNameController::ShortName("X"), "X");
    EXPECT_EQ(TeamNameController::ShortName(""), "");
}

TEST(TeamNames, ALabelOnTheOpponentScreenNamesBothSides) {
    test::Harness h;
    TeamSelectionController::teamIndex = 1;
    // With three names, 32 is past the end and must give entry 0, "Ab". It is not a remainder: 32
    // modulo 3 is 2, which would give "Efland".
    TeamSelectionController2::teamIndex = 32;
    TeamNameController* label = nullptr;
    h.BuildScene("2ndTeamSelection", [&](eng::World& w) {
        auto& o = w.CreateObject("Label");
        o.AddComponent<eng::UIText>();
        label = &o.AddComponent<TeamNameController>();
        label->TeamNames = {"Ab", "Cedonia", "Efland"};
    });
    h.Step();
    const GameManager& m = GameManager::SharedObject();
    EXPECT_EQ(m.opponentTeamName, "Ab") << "an index past the end wraps to the first";
    EXPECT_EQ(m.opponentTeamShortName, "AB");
    EXPECT_EQ(m.playerTeamName, "Cedonia");
    EXPECT_EQ(m.playerTeamShortName, "CED");
    EXPECT_EQ(label->GetComponent<eng::UIText>()->text, "Ab");
}

TEST(KickOff, ShowsBothTeamsThenLoadsTheMatchAfterFivePointSixSeconds) {
    // The preferences go to a real file so that a second store can read what was written. It is
    // deleted first, or a probe left by an earlier run could pass the check.
    const std::string path = (std::filesystem::temp_directory_path() / "kickabout_kickoff.json").string();
    std::filesystem::remove(path);
    Flow f({.prefsPath = path});
    LandIn(f, {"MatchScene"});
    GameManager& m = GameManager::SharedObject();
    m.playerTeamName = "Alpha";
    m.opponentTeamName = "Beta";
    m.PlayerTeamFlagSprite = {"flag_a"};
    m.OpponentTeamFlagSprite = {"flag_b"};
    // One plain kit and one HD kit, on opposite sides, so both kinds of material are covered.
    m.playerTeamTexture = {"kit_a"};
    m.opponentTeamHDTexture = {"kit_b_hd"};
    f.Start("KickOffScene");
    EXPECT_EQ(f.Find<eng::UIText>("Team1Name")->text, "Alpha");
    EXPECT_EQ(f.Find<eng::UIText>("Team2Name")->text, "Beta");
    EXPECT_EQ(f.Find<eng::UIImage>("Team1Flag")->sprite, "flag_a");
    EXPECT_EQ(f.Find<eng::UIImage>("Team2Flag")->sprite, "flag_b");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team1Kit").texture, "kit_a");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team2KitHD").texture, "kit_b_hd");

    f.h.Prefs().SetInt("probe", 7);
    eng::GameObject* loading = f.h.World().FindPath("Loading");
    ASSERT_FALSE(loading->ActiveSelf());
    // Tap lets the finger go and runs one frame more; the sequence started in the first of them.
    f.Tap("KickOffButton");
    // Opened separately on the same path, this store sees only what has reached the disk, not the
    // running game's memory.
    eng::PrefStore saved;
    saved.Open(path);
    EXPECT_EQ(saved.GetInt("probe"), 7) << "the kick-off flushes the store";
    // Takes back the extra frame. Without this the waits would measure about 0.017 s short, nearly
    // the whole 0.02 s allowed for the loading screen.
    const double clicked = eng::Time::Now() - 1.0 / 60.0;

    EXPECT_TRUE(f.h.StepUntil([&] { return loading->ActiveSelf(); }, 0.5));
    EXPECT_NEAR(eng::Time::Now() - clicked, 0.1, 0.02) << "the loading screen comes 0.1 s after the press";
    EXPECT_TRUE(f.h.StepUntil([&] { return f.Scene() == "MatchScene"; }, 6));
    // Changes are noticed only at the end of a frame, so the tolerance is a little over two frames
    // of 1/60 s. The loading object belonged to the kick-off scene and must not be used from here
    // on.
    EXPECT_NEAR(eng::Time::Now() - clicked, 5.6, 0.04);
    std::filesystem::remove(path);
}

}  // namespace
