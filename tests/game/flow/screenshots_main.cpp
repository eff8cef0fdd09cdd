// Walks the screens as a player would, from the boot scene on, with the simulated ads network
// putting up its banners where the game asks for them, and saves a picture of each screen and
// dialog: the pictures in docs/screenshots come from here. Not a test; run it by hand with the
// folder to write into and, optionally, the sizes (default 1280x720 960x720 2400x1080):
//   flow_screenshots docs/screenshots [WxH ...]
// At the widest size only the match screen, the settings page and the dialogs are taken, which
// keeps the folder small.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/Services.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/presentation/art/GameArt.h"
#include "tools/autopilot/Autopilot.h"

using namespace game;

namespace {

int failures = 0;

struct Walk {
    flowtest::Flow& f;
    std::filesystem::path dir;
    int w, h;
    // Dialogs and the match screen only.
    bool few;

    void Shot(const char* name, bool always = false) {
        if (few && !always) return;
        std::string error;
        const std::string file =
            (dir / (std::string(name) + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png")).string();
        // A few frames, so a screen that has just opened has laid itself out.
        if (!eng::RenderScreenshot(f.h.Engine(), w, h, 0.1, file, error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            ++failures;
            return;
        }
        std::printf("%s (%s)\n", file.c_str(), f.Scene().c_str());
    }

    // Lets a full-screen ad the game asked for run out and close, and banners finish loading. The
    // screens ask for their ads a moment after they open, and a delivered ad shows a frame or two
    // after its load, so the network must stay quiet for a while.
    void Settle(double seconds = 1.5) {
        const auto quiet = [] {
            return !eng::AdSimulation::ShowingFormat() && !eng::AdConsent::FormShowing() &&
                   eng::AdSimulation::PendingLoads() == 0;
        };
        int quietFrames = 0;
        f.h.StepUntil([&] { return (quietFrames = quiet() ? quietFrames + 1 : 0) >= 40; }, 20);
        f.h.StepSeconds(seconds);
    }

    void Expect(const std::string& scene) {
        if (f.Scene() == scene) return;
        std::fprintf(stderr, "%dx%d: expected %s, found %s\n", w, h, scene.c_str(), f.Scene().c_str());
        ++failures;
    }
};

// The players' bodies and the drawable types, when start-up does not register them yet; and no
// ad left over from the walk before.
void RegisterArt() {
    eng::Services::Reset();
    if (!eng::ComponentRegistry::Find("Camera")) eng::RegisterRenderComponents();
    if (!eng::ComponentRegistry::Find("HumanoidModel")) game::RegisterGameArt();
}

void WalkAt(const std::filesystem::path& dir, int w, int h, bool few) {
    flowtest::Flow f;
    RegisterArt();
    Walk s{f, dir, w, h, few};
    // The autopilot plays the user's side during the match only; the dialogs are left to the walk.
    bool playing = false;
    Autopilot pilot(f.h.Engine(), 7);
    f.h.Engine().AddBeforeFrame([&] {
        if (playing) pilot.BeforeFrame();
    });
    f.h.Engine().SetScreenSize(w, h);

    f.h.LoadScene("Boot");
    f.h.StepUntil([&] { return f.Scene() == "MainMenu"; }, 20);
    s.Expect("MainMenu");
    s.Settle(2);
    s.Shot("main-menu");
    f.Tap("Settings");
    s.Settle();
    s.Shot("settings", true);
    f.BackKey();
    s.Shot("quit-over-settings", true);
    f.BackKey();
    f.Tap("SettingsPage/Close");
    s.Settle(0.5);
    f.BackKey();
    s.Shot("quit-dialog", true);
    f.BackKey();

    f.Tap("Play");
    s.Shot("modes-locked");
    f.Tap("SingleMatch");
    for (int i = 0; i < 4; ++i) f.Tap("NextTeam");
    s.Shot("team");
    f.Tap("Next");
    for (int i = 0; i < 9; ++i) f.Tap("NextTeam");
    s.Shot("opponent");
    f.Tap("Next");
    s.Settle();
    s.Shot("kickoff");
    f.Tap("KickOffButton");
    s.Settle(1);
    s.Shot("loading", true);

    f.h.StepUntil([&] { return f.Scene() == "MatchScene"; }, 10);
    s.Expect("MatchScene");
    playing = true;
    f.h.StepUntil([] { return GameManager::SharedObject().IsGameReady; }, 10);
    f.h.StepSeconds(6);
    s.Shot("match", true);
    playing = false;
    f.h.Step(2);
    f.Tap("Hud/PauseButton");
    s.Settle(1);
    s.Shot("paused", true);
    f.Tap("Hud/PausePanel/Resume");
    // The clock runs out: the half is over.
    GameManager::SharedObject().GameTime = 100000;
    s.Settle();
    s.Shot("half-time", true);
    f.Tap("Canvas/HalfTimeDialog/PlaySecondHalf");
    s.Expect("MatchScene");
    playing = true;
    f.h.StepUntil([] { return GameManager::SharedObject().IsGameReady; }, 10);
    f.h.StepSeconds(4);
    s.Shot("second-half");
    playing = false;
    GameManager::SharedObject().GameTime = 100000;
    s.Settle();
    s.Shot("full-time", true);
    f.Tap("Canvas/MatchEndDialog/Finish");
    s.Settle(0.5);
    s.Expect("MainMenu");

    // A quick match, won by the first goal.
    f.Tap("Play");
    f.Tap("QuickMatch");
    f.Tap("Next");
    s.Settle();
    f.Tap("KickOffButton");
    f.h.StepUntil([&] { return f.Scene() == "MatchScene"; }, 10);
    s.Expect("MatchScene");
    playing = true;
    f.h.StepUntil([] { return GameManager::SharedObject().IsGameReady; }, 10);
    f.h.StepSeconds(2);
    playing = false;
    // What the computer's goal volume does once it has counted the user's goal.
    GameManager::SharedObject().playerTeamGoals = 1;
    if (InitGame* game = InitGame::Instance.Get()) game->QuickMatchFinish();
    f.h.StepUntil([] { return GameManager::SharedObject().ShowMatchEndDialog; }, 5);
    s.Settle();
    s.Shot("quick-match-won", true);
    f.Tap("Canvas/MatchEndDialog/Finish");
    s.Settle(0.5);
    s.Expect("MainMenu");

    // A cup three matches in: two wins and a loss in the group, the last-16 match next.
    GameSelectionHandler::isTournamentUnlocked = true;
    f.Tap("Play");
    s.Shot("modes-unlocked");
    TeamSelectionController::teamIndex = 12;
    f.Tap("InternationalCup");
    f.Tap("Next");
    s.Shot("groups");
    f.Tap("Next");
    s.Shot("new-cup");
    const int scores[3][2] = {{2, 1}, {0, 1}, {3, 0}};
    for (int n = 1; n <= 3; ++n) {
        f.h.Prefs().SetInt(keys::CupPlayerScore(n), scores[n - 1][0]);
        f.h.Prefs().SetInt(keys::CupOpponentScore(n), scores[n - 1][1]);
    }
    f.h.Prefs().SetInt(keys::MatchNumber, 4);
    f.BackKey();
    f.Tap("InternationalCup");
    s.Shot("bracket");

    // The end screens, as the last match of a cup leaves them.
    f.h.Prefs().SetString(keys::Message, keys::CupWonMessage);
    f.Start("FinalCeleberation");
    s.Shot("cup-won");
    f.h.Prefs().SetString(keys::Message, keys::CupLostMessage);
    f.h.Prefs().SetInt(keys::Lost, 1);
    f.Start("FinalCeleberation");
    s.Shot("cup-lost");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [WxH ...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::vector<std::string> sizes(argv + 2, argv + argc);
    if (sizes.empty()) sizes = {"1280x720", "960x720", "2400x1080"};
    int one = 1;
    ::testing::InitGoogleTest(&one, argv);
    for (const std::string& size : sizes) {
        int w = 0, h = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16) {
            std::fprintf(stderr, "%s: expected WxH\n", size.c_str());
            return 2;
        }
        // Each size in a fresh process, so every walk starts from the game's first launch (its
        // statics, the ads network's start-up) and the pictures of one size do not depend on
        // the walks before.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            WalkAt(dir, w, h, w * 9 > h * 16);
            std::fflush(stdout);
            std::_Exit(failures == 0 ? 0 : 1);
        }
        int status = 0;
        if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
