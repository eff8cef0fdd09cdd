// The screen-flow component types as scene files name them; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/flow/BootFallback.h"
#include "game/flow/ButtonAction.h"
#include "game/flow/ButtonController.h"
#include "game/flow/FinalMessageScript.h"
#include "game/flow/FirstTeamSelectionHandler.h"
#include "game/flow/GUI_MainMenu.h"
#include "game/flow/GameSelectionAds.h"
#include "game/flow/GameSelectionHandler.h"
#include "game/flow/GroupsBoard.h"
#include "game/flow/GroupsSceneHandler.h"
#include "game/flow/Joystick_2.h"
#include "game/flow/KickOffController.h"
#include "game/flow/KickofSceneAds.h"
#include "game/flow/KitFigure.h"
#include "game/flow/KitStage.h"
#include "game/flow/MatchGoals.h"
#include "game/flow/MatchResult.h"
#include "game/flow/MatchesSceneController.h"
#include "game/flow/MenuPageHandler.h"
#include "game/flow/PluginTest.h"
#include "game/flow/RateManager.h"
#include "game/flow/ScreenArt.h"
#include "game/flow/SecondTeamSelectionHandler.h"
#include "game/flow/Splash.h"
#include "game/flow/TeamNameController.h"
#include "game/flow/TeamSelectionController.h"
#include "game/flow/TeamSelectionController2.h"

namespace game {

using eng::Register;

namespace {

void RegisterMenus() {
    Register<BootFallback>("BootFallback");
    Register<Splash>("Splash");
    Register<MenuPageHandler>("MenuPageHandler");
    Register<RateManager>("RateManager");
    Register<GUI_MainMenu>("GUI_MainMenu");
}

void RegisterSelection() {
    Register<GameSelectionHandler>("GameSelectionHandler");
    Register<GameSelectionAds>("GameSelectionAds");
    Register<FirstTeamSelectionHandler>("FirstTeamSelectionHandler");
    Register<SecondTeamSelectionHandler>("SecondTeamSelectionHandler");
    Register<TeamSelectionController>("TeamSelectionController");
    Register<TeamSelectionController2>("TeamSelectionController2");
    Register<TeamNameController>("TeamNameController");
    Register<KickOffController>("KickOffController");
    Register<KickofSceneAds>("KickofSceneAds");
}

void RegisterCup() {
    Register<MatchesSceneController>("MatchesSceneController");
    Register<GroupsSceneHandler>("GroupsSceneHandler");
    Register<MatchGoals>("MatchGoals");
    Register<MatchResult>("MatchResult");
    Register<FinalMessageScript>("FinalMessageScript");
}

void RegisterWorldButtons() {
    Register<ButtonAction>("ButtonAction");
    Register<ButtonController>("ButtonController");
    Register<PluginTest>("PluginTest");
    Register<Joystick_2>("Joystick_2");
}

// What the screens look like: their pictures, the kit stage and the groups picture.
void RegisterLooks() {
    Register<ScreenArt>("ScreenArt");
    Register<KitStage>("KitStage");
    Register<KitFigure>("KitFigure");
    Register<GroupsBoard>("GroupsBoard");
}

}  // namespace

void RegisterFlowComponents() {
    RegisterMenus();
    RegisterSelection();
    RegisterCup();
    RegisterWorldButtons();
    RegisterLooks();
}

}  // namespace game
