// Walks the screens as a player would and saves a picture of each: the pictures in
// docs/screenshots come from here. Not a test; run it by hand with the folder to write into:
//   flow_screenshots docs/screenshots
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/Services.h"
#include "game/core/GameManager.h"
#include "game/flow/GameSelectionHandler.h"
#include "game/flow/SavedKeys.h"
#include "game/flow/TeamSelectionController.h"
#include "game/presentation/art/GameArt.h"
#include "FlowFixture.h"

namespace {

int failures = 0;

void Shot(flowtest::Flow& f, const std::filesystem::path& dir, const char* name, double seconds = 0.2) {
    std::string error;
    const std::string file = (dir / (std::string("flow-") + name + ".png")).string();
    if (!eng::RenderScreenshot(f.h.Engine(), 1280, 720, seconds, file, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        ++failures;
        return;
    }
    std::printf("%s (%s)\n", file.c_str(), f.Scene().c_str());
}

// The players' bodies and the drawable types, when start-up does not register them yet; and no
// ad left over from the walk before.
void RegisterArt() {
    eng::Services::Reset();
    if (!eng::ComponentRegistry::Find("Camera")) eng::RegisterRenderComponents();
    if (!eng::ComponentRegistry::Find("HumanoidModel")) game::RegisterGameArt();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    ::testing::InitGoogleTest(&argc, argv);

    {
        flowtest::Flow f;
        RegisterArt();
        f.h.LoadScene("Boot");
        Shot(f, dir, "boot", 0.5);
        f.h.StepUntil([&] { return f.Scene() == "MainMenu"; }, 15);
        f.h.StepSeconds(2);
        Shot(f, dir, "main-menu-with-banner");
    }
    {
        // The screens themselves, without the ads over them.
        flowtest::Flow f;
        RegisterArt();
        f.Start("MainMenu");
        Shot(f, dir, "main-menu");
        f.Tap("Settings");
        Shot(f, dir, "settings");
        f.Tap("SettingsPage/Close");
        f.BackKey();
        Shot(f, dir, "quit-dialog");
        f.BackKey();

        f.Tap("Play");
        Shot(f, dir, "modes-locked");
        f.Tap("SingleMatch");
        for (int i = 0; i < 4; ++i) f.Tap("NextTeam");
        Shot(f, dir, "team", 1.0);
        f.Tap("Next");
        for (int i = 0; i < 9; ++i) f.Tap("NextTeam");
        Shot(f, dir, "opponent", 1.0);
        f.Tap("Next");
        Shot(f, dir, "kickoff", 1.0);
        f.Tap("KickOffButton");
        Shot(f, dir, "loading", 1.0);
    }
    {
        // A cup three matches in: two wins and a loss in the group, the last-16 match next.
        flowtest::Flow f;
        RegisterArt();
        GameSelectionHandler::isTournamentUnlocked = true;
        f.Start("GameSelectionScene");
        Shot(f, dir, "modes-unlocked");
        TeamSelectionController::teamIndex = 12;
        f.Tap("InternationalCup");
        f.Tap("Next");
        Shot(f, dir, "groups");
        f.Tap("Next");
        const int scores[3][2] = {{2, 1}, {0, 1}, {3, 0}};
        for (int n = 1; n <= 3; ++n) {
            f.h.Prefs().SetInt(keys::CupPlayerScore(n), scores[n - 1][0]);
            f.h.Prefs().SetInt(keys::CupOpponentScore(n), scores[n - 1][1]);
        }
        f.h.Prefs().SetInt(keys::MatchNumber, 4);
        f.BackKey();
        f.Tap("InternationalCup");
        Shot(f, dir, "bracket");
    }
    {
        flowtest::Flow f;
        RegisterArt();
        f.h.Prefs().SetString(keys::Message, keys::CupWonMessage);
        f.Start("FinalCeleberation");
        Shot(f, dir, "cup-won");
    }
    return failures == 0 ? 0 : 1;
}
