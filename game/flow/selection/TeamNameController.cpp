// Team-name labels and the side names they keep up to date.
#include "game/flow/selection/TeamNameController.h"

#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/TeamLists.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

// Each label holds a list of names and, frame by frame, turns the process-wide team indices into
// the text it shows. On the selection screens and the bracket it also writes the side names into
// the shared match state, so a changed index needs no call to the label. The static helpers let
// other screens name a team by the same list and the same shortening rule.
void TeamNameController::OnCreated() { FillIfEmpty(TeamNames, Names()); }

std::string TeamNameController::ShortName(const std::string& name) {
    std::string shortName = name.substr(0, 3);
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : shortName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shortName;
}

std::string TeamNameController::NameOf(int index) {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    // The first label found with a non-empty list answers. With no engine running, or no such
    // label, the team list does.
    if (engine) {
        for (TeamNameController* label : engine->GetWorld().FindAllComponents<TeamNameController>())
            if (!label->TeamNames.empty()) return At(label->TeamNames, index);
    }
    return At(Names(), index);
}

void TeamNameController::OnFrame() {
    GameManager& manager = GameManager::SharedObject();
    const int count = static_cast<int>(TeamNames.size());
    const std::string scene = eng::Scenes::ActiveName();

    int i = 0;
    // Sets i as well as the user's names, because it captures by reference; the opponent branch
    // therefore has to assign i after calling it. On scenes matching neither branch i stays 0, and
    // the label shows the first name.
    auto setPlayer = [&] {
        i = Wrap(TeamSelectionController::teamIndex, count);
        manager.playerTeamName = At(TeamNames, i);
        manager.playerTeamShortName = ShortName(manager.playerTeamName);
    };
    if (scene == scenes::FirstTeamSelection) {
        setPlayer();
    } else if (scene == scenes::SecondTeamSelection || scene == scenes::MatchesScene) {
        const int opponent = Wrap(TeamSelectionController2::teamIndex, count);
        manager.opponentTeamName = At(TeamNames, opponent);
        manager.opponentTeamShortName = ShortName(manager.opponentTeamName);
        setPlayer();
        // The label shows the opponent on these screens; the user's name was only refreshed.
        i = opponent;
    }

    // An empty list has nothing to show, and the subscript below needs at least one entry.
    if (count == 0) return;
    const std::string& shown = TeamNames[static_cast<size_t>(Wrap(i, count))];
    if (auto* text = GetComponent<eng::UIText>()) text->text = shown;
    else if (auto* overlay = GetComponent<eng::OverlayText>()) overlay->text = shown;
}

void TeamNameController::Describe(eng::TypeBuilder<TeamNameController> type) {
    type.Field("TeamNames", &TeamNameController::TeamNames);
}

}  // namespace game
