// The groups screen's two buttons.
#include "game/flow/cup/GroupsSceneHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"

namespace game {

// Moves between team selection and the bracket while a cup is being set up; both buttons do
// nothing in quick-match mode, which single matches use too.
eng::Ref<GroupsSceneHandler> GroupsSceneHandler::Instance;

void GroupsSceneHandler::OnCreated() { Instance = this; }

void GroupsSceneHandler::BackBtnClick() {
    if (!GameManager::SharedObject().isQuickMatch) eng::Scenes::Load(scenes::FirstTeamSelection);
}

// The bracket screen draws and saves the cup if none is pending.
void GroupsSceneHandler::NextBtnClick() {
    if (!GameManager::SharedObject().isQuickMatch) eng::Scenes::Load(scenes::MatchesScene);
}

void GroupsSceneHandler::Describe(eng::TypeBuilder<GroupsSceneHandler> type) {
    type.Operation("BackBtnClick", &GroupsSceneHandler::BackBtnClick)
        .Operation("NextBtnClick", &GroupsSceneHandler::NextBtnClick);
}

}  // namespace game
