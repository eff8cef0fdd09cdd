// The computer's corner: its support spots and the pick of a target.
#include "game/restarts/OCornerKickHandler.h"

#include "game/ai/AI_MidfielderScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/RestartLineup.h"

namespace game {

// player2 to player4 stand 11, 13 and 8 into the pitch; the hand-back waits for its midfielder to
// be switched off.
OCornerKickHandler::OCornerKickHandler()
    : CornerKickHandler(Rules{
          tags::AIMidfielder, &GameManager::OpponentGotCornerKick, false, {{{11, -2}, {13, 2}, {8, 0}}}, true, false}) {
}

void OCornerKickHandler::OnFirstFrame() {
    playerScript = GetComponent<AI_MidfielderScript>();
    CornerKickHandler::OnFirstFrame();
}

eng::Behaviour* OCornerKickHandler::SidePlayer() const { return playerScript.Get(); }

eng::Ref<eng::GameObject> OCornerKickHandler::KickTarget() {
    return AnySupporter({player1, player2, player3, player4});
}

}  // namespace game
