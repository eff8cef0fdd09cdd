// The screen-flow component types as scene files name them; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/flow/MatchResult.h"
#include "game/flow/NextSceneWithoutAds.h"
#include "game/flow/PluginTest.h"
#include "game/flow/Splash.h"
#include "game/flow/art/KitFigure.h"
#include "game/flow/art/KitStage.h"
#include "game/flow/art/ScreenArt.h"
#include "game/flow/controls/ButtonAction.h"
#include "game/flow/controls/ButtonController.h"
#include "game/flow/controls/Joystick_2.h"
#include "game/flow/cup/FinalMessageScript.h"
#include "game/flow/cup/GroupsBoard.h"
#include "game/flow/cup/GroupsSceneHandler.h"
#include "game/flow/cup/MatchGoals.h"
#include "game/flow/cup/MatchesSceneController.h"
#include "game/flow/menus/GUI_MainMenu.h"
#include "game/flow/menus/GameSelectionAds.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/flow/menus/MenuPageHandler.h"
#include "game/flow/menus/RateManager.h"
#include "game/flow/selection/FirstTeamSelectionHandler.h"
#include "game/flow/selection/KickOffController.h"
#include "game/flow/selection/KickofSceneAds.h"
#include "game/flow/selection/SecondTeamSelectionHandler.h"
#include "game/flow/selection/TeamNameController.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

using eng::Register;

namespace {

// Binds the screen-flow component types to the strings scene files use, so a scene can create them
// by name. RegisterFlowComponents is the way in: it runs the five file-private helpers, which
// split the types by area and hold nothing but Register calls. The string is separate from the C++
// type name, so a class can be renamed freely, while a changed string no longer matches the scenes
// that use it. A new component needs its header included above and a line in one of the helpers.
void RegisterMenus() {
    // Scene files name it BootFallback.
    Register<NextSceneWithoutAds>("BootFallback");
    Register<Splash>("Splash");
    Register<MenuPageHandler>("MenuPageHandler");
    Register<RateManager>("RateManager");
    Register<GUI_MainMenu>("GUI_MainMenu");
}

// GameSelectionHandler and its ads companion are registered here although their headers sit under
// menus; the grouping is only for reading, since the five helpers run one after another.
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

// The strings keep the exact spelling of the scenes, underscore included in Joystick_2.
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

// A helper that is not called from here leaves its types unregistered, and the compiler can at
// most warn about the unused function.
void RegisterFlowComponents() {
    RegisterMenus();
    RegisterSelection();
    RegisterCup();
    RegisterWorldButtons();
    RegisterLooks();
}

}  // namespace game
