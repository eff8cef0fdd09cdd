// The screen-flow component types as scene files name them.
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

namespace eng::detail {
// The touch pad's zone is written as [x, y, width, height], through the four-number reader.
template <>
struct FieldTraits<ScreenRect> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Color; }
    static void Assign(ScreenRect& out, const FieldValue& v) {
        const Color c = std::get<Color>(v.v);
        out.x = c.r;
        out.y = c.g;
        out.width = c.b;
        out.height = c.a;
    }
};
}  // namespace eng::detail

namespace game {

using eng::ComponentRegistry;

namespace {

void RegisterMenus() {
    ComponentRegistry::Register<BootFallback>("BootFallback").Operation("LoadNextScene", &BootFallback::LoadNextScene);
    ComponentRegistry::Register<Splash>("Splash").Operation("LoadMainMenu", &Splash::LoadMainMenu);
    ComponentRegistry::Register<MenuPageHandler>("MenuPageHandler")
        .Field("MusicOn", &MenuPageHandler::MusicOn)
        .Field("MusicOff", &MenuPageHandler::MusicOff)
        .Field("SFXOn", &MenuPageHandler::SFXOn)
        .Field("SFXOff", &MenuPageHandler::SFXOff)
        .Field("settingsPage", &MenuPageHandler::settingsPage)
        .Field("appStoreUrl", &MenuPageHandler::appStoreUrl)
        .Field("moreGamesUrl", &MenuPageHandler::moreGamesUrl)
        .Operation("Open", &MenuPageHandler::Open)
        .Operation("OnSettingsClick", &MenuPageHandler::OnSettingsClick)
        .Operation("OnSettingsClose", &MenuPageHandler::OnSettingsClose)
        .Operation("PlayBtnClick", &MenuPageHandler::PlayBtnClick)
        .Operation("MoreGamesBtnClick", &MenuPageHandler::MoreGamesBtnClick)
        .Operation("RateClick", &MenuPageHandler::RateClick)
        .Operation("MusicCick", &MenuPageHandler::MusicCick)
        .Operation("SFXClick", &MenuPageHandler::SFXClick);
    ComponentRegistry::Register<RateManager>("RateManager")
        .Field("androidAppStoreUrl", &RateManager::androidAppStoreUrl)
        .Field("iOSAppStoreUrl", &RateManager::iOSAppStoreUrl)
        .Operation("rateGame", &RateManager::rateGame);
    ComponentRegistry::Register<GUI_MainMenu>("GUI_MainMenu").Field("quitDialog", &GUI_MainMenu::quitDialog);
}

void RegisterSelection() {
    ComponentRegistry::Register<GameSelectionHandler>("GameSelectionHandler")
        .Field("tournamentBtnTxt", &GameSelectionHandler::tournamentBtnTxt)
        .Field("watchVideoBtn", &GameSelectionHandler::watchVideoBtn)
        .Operation("QuickMatchBtnClick", &GameSelectionHandler::QuickMatchBtnClick)
        .Operation("SingleMatchBtnClick", &GameSelectionHandler::SingleMatchBtnClick)
        .Operation("InternationCupBtnClick", &GameSelectionHandler::InternationCupBtnClick)
        .Operation("WatchVideoToUnlockBtnClick", &GameSelectionHandler::WatchVideoToUnlockBtnClick)
        .Operation("BackClick", &GameSelectionHandler::BackClick)
        .Operation("OnRewardVideoSuccess", &GameSelectionHandler::OnRewardVideoSuccess);
    ComponentRegistry::Register<GameSelectionAds>("GameSelectionAds");

    ComponentRegistry::Register<FirstTeamSelectionHandler>("FirstTeamSelectionHandler")
        .Field("Team1Material", &FirstTeamSelectionHandler::Team1Material)
        .Field("Team1HDMaterial", &FirstTeamSelectionHandler::Team1HDMaterial)
        .Field("Team2Material", &FirstTeamSelectionHandler::Team2Material)
        .Field("Team2HDMaterial", &FirstTeamSelectionHandler::Team2HDMaterial)
        .Operation("NextTeamClick", &FirstTeamSelectionHandler::NextTeamClick)
        .Operation("PrevTeamClick", &FirstTeamSelectionHandler::PrevTeamClick)
        .Operation("NextClick", &FirstTeamSelectionHandler::NextClick)
        .Operation("BackClick", &FirstTeamSelectionHandler::BackClick);
    ComponentRegistry::Register<SecondTeamSelectionHandler>("SecondTeamSelectionHandler")
        .Field("Team2Material", &SecondTeamSelectionHandler::Team2Material)
        .Field("Team2HDMaterial", &SecondTeamSelectionHandler::Team2HDMaterial)
        .Operation("NextTeamClick", &SecondTeamSelectionHandler::NextTeamClick)
        .Operation("PrevTeamClick", &SecondTeamSelectionHandler::PrevTeamClick)
        .Operation("NextClick", &SecondTeamSelectionHandler::NextClick)
        .Operation("BackClick", &SecondTeamSelectionHandler::BackClick);
    ComponentRegistry::Register<TeamSelectionController>("TeamSelectionController")
        .Field("teams", &TeamSelectionController::teams)
        .Field("textures", &TeamSelectionController::textures)
        .Field("HDTextures", &TeamSelectionController::HDTextures)
        .Field("teamImgs", &TeamSelectionController::teamImgs);
    ComponentRegistry::Register<TeamSelectionController2>("TeamSelectionController2")
        .Field("teams", &TeamSelectionController2::teams)
        .Field("textures", &TeamSelectionController2::textures)
        .Field("HDTextures", &TeamSelectionController2::HDTextures)
        .Field("teamImgs", &TeamSelectionController2::teamImgs);
    ComponentRegistry::Register<TeamNameController>("TeamNameController").Field("TeamNames", &TeamNameController::TeamNames);

    ComponentRegistry::Register<KickOffController>("KickOffController")
        .Field("Team1Material", &KickOffController::Team1Material)
        .Field("Team2Material", &KickOffController::Team2Material)
        .Field("Team1HDMaterial", &KickOffController::Team1HDMaterial)
        .Field("Team2HDMaterial", &KickOffController::Team2HDMaterial)
        .Field("Team1FlagImg", &KickOffController::Team1FlagImg)
        .Field("Team2FlagImg", &KickOffController::Team2FlagImg)
        .Field("Team1NameTxt", &KickOffController::Team1NameTxt)
        .Field("Team2NameTxt", &KickOffController::Team2NameTxt)
        .Field("loadingCanvas", &KickOffController::loadingCanvas)
        .Operation("BackClick", &KickOffController::BackClick)
        .Operation("KickOffClick", &KickOffController::KickOffClick);
    ComponentRegistry::Register<KickofSceneAds>("KickofSceneAds");
}

void RegisterCup() {
    ComponentRegistry::Register<MatchesSceneController>("MatchesSceneController")
        .Field("Flags", &MatchesSceneController::Flags)
        .Field("FlagImgs", &MatchesSceneController::FlagImgs)
        .Field("flag1", &MatchesSceneController::flag1)
        .Field("flag2", &MatchesSceneController::flag2)
        .Field("flag3", &MatchesSceneController::flag3)
        .Field("flag4", &MatchesSceneController::flag4)
        .Field("flag5", &MatchesSceneController::flag5)
        .Field("flag6", &MatchesSceneController::flag6)
        .Field("flag7", &MatchesSceneController::flag7)
        .Operation("BackBtnClick", &MatchesSceneController::BackBtnClick)
        .Operation("NextBtnClick", &MatchesSceneController::NextBtnClick);
    ComponentRegistry::Register<GroupsSceneHandler>("GroupsSceneHandler")
        .Operation("BackBtnClick", &GroupsSceneHandler::BackBtnClick)
        .Operation("NextBtnClick", &GroupsSceneHandler::NextBtnClick);
    ComponentRegistry::Register<MatchGoals>("MatchGoals").Field("matchnumber", &MatchGoals::matchnumber);
    ComponentRegistry::Register<MatchResult>("MatchResult")
        .Field("ourTeamScore", &MatchResult::ourTeamScore)
        .Field("opponentTeamScore", &MatchResult::opponentTeamScore);
    ComponentRegistry::Register<FinalMessageScript>("FinalMessageScript")
        .Field("messageText", &FinalMessageScript::messageText)
        .Field("wonOnly", &FinalMessageScript::wonOnly);
}

void RegisterWorldButtons() {
    ComponentRegistry::Register<ButtonAction>("ButtonAction")
        .Enum("buttonType", &ButtonAction::buttonType,
              {{"Play", Buttons::Play},
               {"MoreGames", Buttons::MoreGames},
               {"RateUs", Buttons::RateUs},
               {"QuickMatch", Buttons::QuickMatch},
               {"InternationalCup", Buttons::InternationalCup},
               {"Back", Buttons::Back},
               {"Next", Buttons::Next},
               {"PrevTeam", Buttons::PrevTeam},
               {"NextTeam", Buttons::NextTeam},
               {"KickOff", Buttons::KickOff},
               {"MainMenu", Buttons::MainMenu},
               {"PlaySecondHalf", Buttons::PlaySecondHalf},
               {"Replay", Buttons::Replay},
               {"YES_QUIT", Buttons::YES_QUIT},
               {"NO_QUIT", Buttons::NO_QUIT},
               {"Resume", Buttons::Resume},
               {"Pause", Buttons::Pause},
               {"None", Buttons::None}})
        .Field("appStoreUrl", &ButtonAction::appStoreUrl)
        .Field("moreGamesUrl", &ButtonAction::moreGamesUrl)
        .Operation("Click", &ButtonAction::Click);
    ComponentRegistry::Register<ButtonController>("ButtonController")
        .Field("hoverTexture", &ButtonController::hoverTexture)
        .Field("normalTexture", &ButtonController::normalTexture);
    ComponentRegistry::Register<PluginTest>("PluginTest").Field("showingBanner", &PluginTest::showingBanner);
    ComponentRegistry::Register<Joystick_2>("Joystick_2")
        .Field("touchPad", &Joystick_2::touchPad)
        .Field("touchPadPressed", &Joystick_2::touchPadPressed)
        .Field("touchPadReleased", &Joystick_2::touchPadReleased)
        .Field("touchZone", &Joystick_2::touchZone)
        .Field("maximumOffset", &Joystick_2::maximumOffset)
        .Field("deadZone", &Joystick_2::deadZone)
        .Field("normalize", &Joystick_2::normalize)
        .Field("roundVertical", &Joystick_2::roundVertical)
        .Field("roundHorizontal", &Joystick_2::roundHorizontal)
        .Field("roundThreshold", &Joystick_2::roundThreshold)
        .Field("firstDeltaTime", &Joystick_2::firstDeltaTime);
}

// What the screens look like: their pictures, the kit stage and the groups picture.
void RegisterLooks() {
    ComponentRegistry::Register<ScreenArt>("ScreenArt");
    ComponentRegistry::Register<KitStage>("KitStage")
        .Field("clearColor", &KitStage::clearColor)
        .Field("fieldOfView", &KitStage::fieldOfView);
    ComponentRegistry::Register<KitFigure>("KitFigure")
        .Field("team", &KitFigure::team)
        .Field("spinSpeed", &KitFigure::spinSpeed);
    ComponentRegistry::Register<GroupsBoard>("GroupsBoard").Field("highlightColor", &GroupsBoard::highlightColor);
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
