// Scene registrations of the user's team.
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Interface.h"
#include "game/GameComponents.h"
#include "game/team/DesktopControls.h"
#include "game/team/GameUIHandler.h"
#include "game/team/Player.h"
#include "game/team/PlayerPosition.h"

namespace game {

using eng::ComponentRegistry;

void RegisterTeamComponents() {
    using T = Player::PlayerType;
    ComponentRegistry::Register<Player>("Player")
        .Enum("playerType", &Player::playerType,
              {{"AttackerLeft", T::AttackerLeft},
               {"AttackerRight", T::AttackerRight},
               {"DefenderLeft", T::DefenderLeft},
               {"DefenderRight", T::DefenderRight},
               {"MidFielderLeft", T::MidFielderLeft},
               {"MidFielderRight", T::MidFielderRight}})
        .Operation("PassBtnClick", &Player::PassBtnClick)
        .Operation("ShootBtnClick", &Player::ShootBtnClick)
        .Operation("TackleBtnClick", &Player::TackleBtnClick)
        .Operation("waitForPassMethod", &Player::waitForPassMethod);

    ComponentRegistry::Register<GameUIHandler>("GameUIHandler")
        .Field("PassBtnObj", &GameUIHandler::PassBtnObj)
        .Field("SprintBtnObj", &GameUIHandler::SprintBtnObj)
        .Field("ShootBtnObj", &GameUIHandler::ShootBtnObj)
        .Field("TackleBtnObj", &GameUIHandler::TackleBtnObj)
        .Field("JoystickX", &GameUIHandler::JoystickX)
        .Field("JoystickY", &GameUIHandler::JoystickY)
        .Operation("PassBtnClick", &GameUIHandler::PassBtnClick)
        .Operation("SprintBtnClick", &GameUIHandler::SprintBtnClick)
        .Operation("ShootBtnClick", &GameUIHandler::ShootBtnClick)
        .Operation("TackleBtnClick", &GameUIHandler::TackleBtnClick)
        .Operation("PauseBtnClick", &GameUIHandler::PauseBtnClick)
        .Operation("PlaySecondHalfBtnClick", &GameUIHandler::PlaySecondHalfBtnClick)
        .Operation("FinishMenuBtnClick", &GameUIHandler::FinishMenuBtnClick)
        .Operation("Showad", &GameUIHandler::Showad);

    ComponentRegistry::Register<PlayerPosition>("PlayerPosition")
        .Field("passButtonStyle", &PlayerPosition::passButtonStyle)
        .Field("InitialPositonTransform", &PlayerPosition::InitialPositonTransform)
        .Field("SecondaryPositonTransform", &PlayerPosition::SecondaryPositonTransform)
        .Field("passingPlayer", &PlayerPosition::passingPlayer)
        .Operation("FirstPass", &PlayerPosition::FirstPass);

    ComponentRegistry::Register<DesktopControls>("DesktopControls");
}

}  // namespace game
