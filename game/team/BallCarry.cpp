// Which holders roll the ball at their feet: the user's players and the computer's defenders
// report whether they moved this frame; any other holder does not roll it.
#include "game/ai/AI_DefenderScript.h"
#include "game/core/BallScript.h"
#include "game/core/Tags.h"
#include "game/team/Player.h"

namespace game {

bool BallScript::HolderIsMoving(const eng::GameObject& holder) {
    if (holder.tag == tags::Player) {
        const Player* p = holder.GetComponent<Player>();
        return p && p->isMoving;
    }
    // The computer's players carry role tags, so this holds only for an object tagged
    // "ComputerPlayer" that also carries a defender's behaviour.
    if (holder.tag == tags::ComputerPlayer) {
        const AI_DefenderScript* d = holder.GetComponent<AI_DefenderScript>();
        return d && d->isMoving;
    }
    return false;
}

}  // namespace game
