// The whole-game pilot from the boot scene: it answers the consent form, gets through the menus to
// a match by the mode its seed picks, plays the match to its end dialog and goes round again; the
// cup it opens with the rewarded video, and a cup's final takes it to the end screen and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "support/Harness.h"
#include "tools/autopilot/GamePilot.h"

using namespace game;

namespace {

// A match of two halves with the screens around it is some 170 s of game time; a quick match lasts
// until the first goal.
constexpr double MaxSeconds = 900;

test::HarnessOptions Seeded(uint32_t seed) {
    test::HarnessOptions options;
    options.seed = seed;
    return options;
}

struct Game {
    test::Harness h;
    GamePilot pilot;

    explicit Game(uint32_t seed, void (*prepare)(eng::PrefStore&) = nullptr)
        : h(Seeded(seed)), pilot(h.Engine(), seed) {
        if (prepare) prepare(h.Prefs());
        h.LoadScene("Boot");
        h.Engine().AddBeforeFrame([this] { pilot.BeforeFrame(); });
    }
    bool On(const char* scene) const { return eng::Scenes::ActiveName() == scene; }
    void ExpectSaw(const std::vector<std::string>& screens) const {
        for (const std::string& s : screens) EXPECT_TRUE(pilot.Saw(s)) << "never on " << s;
    }
    void ExpectSmooth() {
        EXPECT_FALSE(h.Engine().Failed());
        EXPECT_EQ(pilot.ConsentAnswers(), 1) << "a first launch asks for consent once";
        EXPECT_EQ(pilot.Stalls(), 0);
        EXPECT_GE(pilot.AdsClosed(), 1) << "the kick-off screen shows an interstitial";
    }
};

TEST(GamePilot, PlaysASingleMatchFromBootAndOpensTheCupWithTheVideoInTheNextRound) {
    ASSERT_EQ(GamePilot::ModeOfRound(1, 0), GamePilot::Mode::SingleMatch);
    ASSERT_EQ(GamePilot::ModeOfRound(1, 1), GamePilot::Mode::Cup);
    Game r(1);
    ASSERT_TRUE(r.h.StepUntil(
        [&] { return r.pilot.MatchesFinished() >= 1 && r.On("KickOffScene") && r.pilot.Saw("MatchesScene"); },
        MaxSeconds));
    r.ExpectSmooth();
    r.ExpectSaw({"Boot", "MainMenu", "GameSelectionScene", "1stTeamSelection", "2ndTeamSelection", "KickOffScene",
                 "MatchScene", "GroupsScene", "MatchesScene"});
    EXPECT_TRUE(r.h.Logged("autopilot: full time, leaving the match"));
    EXPECT_EQ(r.pilot.Match().SecondHalves(), 1);
    EXPECT_EQ(r.pilot.Rounds(), 2);
    // The cup was locked and the video opened it, through the game's own reward path.
    EXPECT_EQ(r.pilot.VideosWatched(), 1);
    EXPECT_EQ(r.pilot.CupUnlocks(), 1);
    EXPECT_TRUE(r.h.Logged("rebowl reward "));
    EXPECT_TRUE(GameSelectionHandler::isTournamentUnlocked);
    EXPECT_EQ(r.h.Prefs().GetInt(keys::HasPendingCup), 1);
}

TEST(GamePilot, PlaysAQuickMatchToItsEndAndComesBackToTheMenu) {
    ASSERT_EQ(GamePilot::ModeOfRound(3, 0), GamePilot::Mode::QuickMatch);
    Game r(3);
    ASSERT_TRUE(
        r.h.StepUntil([&] { return r.pilot.MatchesFinished() >= 1 && r.On("GameSelectionScene"); }, MaxSeconds));
    r.ExpectSmooth();
    r.ExpectSaw({"1stTeamSelection", "KickOffScene", "MatchScene"});
    EXPECT_FALSE(r.pilot.Saw("2ndTeamSelection")) << "a quick match draws its opponent";
    EXPECT_EQ(r.pilot.Match().SecondHalves(), 0) << "won by the first goal, in one half";
    EXPECT_EQ(r.pilot.VideosWatched(), 0);
}

// A cup in progress whose final is next, as an earlier run of the app would have saved it.
void FinalNext(eng::PrefStore& store) {
    store.SetInt(keys::HasPendingCup, 1);
    store.SetInt(keys::MatchNumber, keys::CupMatches);
    store.SetInt(keys::PlayerTeamIndex, 9);
    for (int n = 1; n <= keys::CupMatches; ++n) {
        store.SetInt(keys::CupTeamIndex(n), n == 1 ? 8 : 9 + n);
        store.SetInt(keys::CupPlayerScore(n), n < keys::CupMatches ? 2 : -1);
        store.SetInt(keys::CupOpponentScore(n), n < keys::CupMatches ? 1 : -1);
    }
}

TEST(GamePilot, PlaysAPendingCupsFinalToTheEndScreenAndBackToTheMenu) {
    ASSERT_EQ(GamePilot::ModeOfRound(2, 0), GamePilot::Mode::Cup);
    Game r(2, FinalNext);
    ASSERT_TRUE(r.h.StepUntil([&] { return r.pilot.CupsEnded() >= 1 && r.On("MainMenu"); }, MaxSeconds));
    r.ExpectSmooth();
    r.ExpectSaw({"MatchesScene", "KickOffScene", "MatchScene", "FinalCeleberation"});
    EXPECT_FALSE(r.pilot.Saw("1stTeamSelection")) << "a pending cup skips team selection";
    EXPECT_EQ(r.pilot.VideosWatched(), 1);
    EXPECT_EQ(r.pilot.MatchesFinished(), 1);
    EXPECT_EQ(r.h.Prefs().GetInt(keys::HasPendingCup), 0);
}

}  // namespace
