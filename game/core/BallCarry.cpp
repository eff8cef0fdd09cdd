// Which holders roll the ball at their feet: the user's players and the computer's defenders
// report whether they moved this frame; any other holder does not roll it.
#include "game/core/BallScript.h"
#include "game/core/Tags.h"
#include "game/team/Player.h"

bool BallScript::HolderIsMoving(const eng::GameObject& holder) {
    if (holder.tag == tags::Player) {
        const Player* p = holder.GetComponent<Player>();
        return p && p->isMoving;
    }
    // "ComputerPlayer" holders are the defenders; their behaviour joins with the computer's team.
    return false;
}
