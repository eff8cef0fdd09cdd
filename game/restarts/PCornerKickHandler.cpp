// The user's corner: its support spots, the kicker's slide and the pass button.
#include "game/restarts/PCornerKickHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/PauseController.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/Player.h"

namespace game {

// player2 to player4 stand 8, 10 and 5 into the pitch; the hand-back lets go of the ball.
PCornerKickHandler::PCornerKickHandler()
    : CornerKickHandler(
          Rules{tags::Player, &GameManager::PlayerGotCornerKick, true, {{{8, -2}, {10, 2}, {5, 0}}}, false, true}) {}

void PCornerKickHandler::OnFirstFrame() {
    SetUpPassButton(passButtonRect, passButton, passButtonSel);
    playerScript = GetComponent<Player>();
    CornerKickHandler::OnFirstFrame();
}

eng::Behaviour* PCornerKickHandler::SidePlayer() const { return playerScript.Get(); }

bool PCornerKickHandler::StartsKick() {
    // Sliding sideways while still looking at the ball turns the line of the kick; the leash of
    // the kicker's spot bounds it.
    const float h = eng::Input::Joystick(names::Joystick).x;
    const float dt = eng::Time::DeltaTime();
    if (h < 0) GetTransform().Translate({-dt, 0, 0}, eng::Space::Self);
    else if (h > 0) GetTransform().Translate({dt, 0, 0}, eng::Space::Self);
    return PassButtonReleased(passButtonRect, passButtonPressed, !throwing);
}

void PCornerKickHandler::OnInterface() {
    if (PauseController::isPaused || player1.Get() != &Owner() || !GameManager::SharedObject().PlayerGotCornerKick)
        return;
    DrawPassButton(passButtonRect, passButtonPressed, passButton, passButtonSel);
}

void PCornerKickHandler::Describe(eng::TypeBuilder<PCornerKickHandler> type) {
    CornerKickHandler::Describe(type);
    type.Field("passButton", &PCornerKickHandler::passButton)
        .Field("passButtonSel", &PCornerKickHandler::passButtonSel);
}

}  // namespace game
