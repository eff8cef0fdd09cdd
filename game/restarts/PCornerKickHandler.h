// The user's side of a corner, on each of the user's outfield players (switched off until the
// player hands over): the supporting players line up in the box, and player1 takes the user's
// corner from behind the ball, aiming by sliding sideways, kicking when the pass button is let go.
#pragma once

#include <string>

#include "game/restarts/CornerKickHandler.h"

namespace game {

class Player;

class PCornerKickHandler : public CornerKickHandler {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PCornerKickHandler> type);

    PCornerKickHandler();

    std::string passButton;
    std::string passButtonSel;
    bool passButtonPressed = false;
    eng::Rect passButtonRect;
    eng::Ref<Player> playerScript;

protected:
    void OnFirstFrame() override;
    void OnInterface() override;
    eng::Behaviour* SidePlayer() const override;
    // Slides with the stick; the kick starts when the pass button is let go.
    bool StartsKick() override;
};

}  // namespace game
