// Scene registrations of the line volumes, the throw-in and corner handlers and the stop walls.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/restarts/ColliderStopTheBall.h"
#include "game/restarts/FoulTriggerController.h"
#include "game/restarts/OCornerKickHandler.h"
#include "game/restarts/OCornerTriggerController.h"
#include "game/restarts/OpponentFoulHandler.h"
#include "game/restarts/PCornerKickHandler.h"
#include "game/restarts/PCornerTriggerController.h"
#include "game/restarts/PlayerFoulHandler.h"

namespace game {

using eng::ComponentRegistry;
using ObjectRef = eng::Ref<eng::GameObject>;

// Ties each restart component to the string a scene file names it by, and lists the fields a scene
// may fill in. The strings are separate from the C++ identifiers, so renaming a class or member
// leaves existing scenes readable as long as its string stays the same.
void RegisterLineComponents() {
    ComponentRegistry::Register<FoulTriggerController>("FoulTriggerController");
    ComponentRegistry::Register<PCornerTriggerController>("PCornerTriggerController")
        .Field<ObjectRef>("Golie", &PCornerTriggerController::Golie);
    // Golie is inherited through CornerVolume, so this member pointer has a base class's type;
    // giving ObjectRef outright means the field's type need not be deduced from it.
    ComponentRegistry::Register<OCornerTriggerController>("OCornerTriggerController")
        .Field<ObjectRef>("Golie", &OCornerTriggerController::Golie);
    ComponentRegistry::Register<ColliderStopTheBall>("ColliderStopTheBall");

    // The handlers' roles, ball and scripts are worked out at set-up; the scene sets the rest.
    ComponentRegistry::Register<PlayerFoulHandler>("PlayerFoulHandler")
        .Field("foulWall1", &PlayerFoulHandler::foulWall1)
        .Field("foulWall2", &PlayerFoulHandler::foulWall2)
        .Field("passButton", &PlayerFoulHandler::passButton)
        .Field("passButtonSel", &PlayerFoulHandler::passButtonSel)
        .Field("LeftHand", &PlayerFoulHandler::LeftHand);
    // Unlike the user's handler above, this one takes no pass buttons from the scene.
    ComponentRegistry::Register<OpponentFoulHandler>("OpponentFoulHandler")
        .Field("foulWall1", &OpponentFoulHandler::foulWall1)
        .Field("foulWall2", &OpponentFoulHandler::foulWall2)
        .Field("LeftHand", &OpponentFoulHandler::LeftHand);
    ComponentRegistry::Register<PCornerKickHandler>("PCornerKickHandler")
        .Field("passButton", &PCornerKickHandler::passButton)
        .Field("passButtonSel", &PCornerKickHandler::passButtonSel)
        .Field("mCam", &PCornerKickHandler::mCam)
        .Field("sCam", &PCornerKickHandler::sCam);
    // Only the two camera fields come from the scene; playerScript is fetched from the same object
    // in the handler's OnFirstFrame.
    ComponentRegistry::Register<OCornerKickHandler>("OCornerKickHandler")
        .Field("mCam", &OCornerKickHandler::mCam)
        .Field("sCam", &OCornerKickHandler::sCam);
}

}  // namespace game
