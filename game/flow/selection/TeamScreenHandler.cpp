// Browsing one side's teams and dressing its kits.
#include "game/flow/selection/TeamScreenHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

// What a side's screen browses and dresses.
struct TeamScreenHandler::SideRules {
    // The side's process-wide team index.
    int* teamIndex;
    // The side's choice controller last created, if it is still about.
    TeamChoiceController* (*controller)();
    // The side's kits in the shared match state.
    eng::TextureRef GameManager::*kit;
    eng::TextureRef GameManager::*hdKit;
};

// The two tables are built once and shared by all handlers. They hold a lookup function rather
// than a controller pointer, so each call finds the controller that is current at that moment.
const TeamScreenHandler::SideRules& TeamScreenHandler::Rules() const {
    static const SideRules user{&TeamSelectionController::teamIndex,
                                []() -> TeamChoiceController* { return TeamSelectionController::Instance.Get(); },
                                &GameManager::playerTeamTexture, &GameManager::playerTeamHDTexture};
    static const SideRules computer{&TeamSelectionController2::teamIndex,
                                    []() -> TeamChoiceController* { return TeamSelectionController2::Instance.Get(); },
                                    &GameManager::opponentTeamTexture, &GameManager::opponentTeamHDTexture};
    return side_ == Side::User ? user : computer;
}

void TeamScreenHandler::OnFirstFrame() { ShowTeam(); }

void TeamScreenHandler::ShowTeam() {
    // This must come before the dressing: it wraps the index and writes the chosen team's kits
    // into the match state, where SetPlayerTexture reads them. In the other order the materials
    // would show the previous team. Without a controller, the kits already in the match state are
    // dressed.
    if (TeamChoiceController* controller = Rules().controller()) controller->SetPlayerFlagNTeam();
    SetPlayerTexture();
}

void TeamScreenHandler::SetPlayerTexture() {
    const SideRules& rules = Rules();
    const GameManager& manager = GameManager::SharedObject();
    // Holds references to the handler's own name strings, so it is meant for use within this call
    // and not for keeping.
    const KitMaterialNames materials = SideMaterials();
    SetMainTexture(materials.normal, manager.*rules.kit);
    SetMainTexture(materials.hd, manager.*rules.hdKit);
}

void TeamScreenHandler::NextTeamClick() {
    *Rules().teamIndex += 1;
    // The step can leave the index one past the end; the controller's wrap corrects it here, so 31
    // goes to 32 and then to 0.
    ShowTeam();
}

void TeamScreenHandler::PrevTeamClick() {
    *Rules().teamIndex -= 1;
    // Stepping back from 0 gives -1, which the same wrap turns into 31.
    ShowTeam();
}

void TeamScreenHandler::BackClick() { eng::Scenes::Load(scenes::GameSelectionScene); }

void TeamScreenHandler::Describe(eng::TypeBuilder<TeamScreenHandler> type) {
    // NextClick is virtual, so a call through the member pointer registered here reaches the
    // override of the actual screen.
    type.Field("Team2Material", &TeamScreenHandler::Team2Material)
        .Field("Team2HDMaterial", &TeamScreenHandler::Team2HDMaterial)
        .Operation("NextTeamClick", &TeamScreenHandler::NextTeamClick)
        .Operation("PrevTeamClick", &TeamScreenHandler::PrevTeamClick)
        .Operation("NextClick", &TeamScreenHandler::NextClick)
        .Operation("BackClick", &TeamScreenHandler::BackClick);
}

}  // namespace game
