// The touchline volume's decision: who throws, and from where.
#include "game/restarts/FoulTriggerController.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/RestartLineup.h"

namespace game {

void FoulTriggerController::OnFirstFrame() {
    eng::GameObject* ball = Owner().GetWorld().FindWithTag(tags::Ball);
    ballScript = ball ? ball->GetComponent<BallScript>() : nullptr;
}

void FoulTriggerController::OnTriggerEnter(eng::Collider& other) {
    GameManager& manager = GameManager::SharedObject();
    // One throw-in at a time: a ball that rolls on along the volumes while the throw is pending
    // changes nothing.
    if (other.Owner().tag != tags::Ball || manager.OpponentMadeFoul || manager.PlayerMadeFoul) return;
    BallScript* ball = ballScript.Get();
    if (!ball) ball = other.Owner().GetComponent<BallScript>();
    if (!ball || !ClaimLineCall(ball->Owner())) return;

    // The user's team touched it last: the computer throws. A keeper's hand, a computer player or
    // nobody at all: the user throws.
    const bool userLast = ball->lastOwnerTag == tags::Player;
    manager.PlayerMadeFoul = userLast;
    manager.OpponentMadeFoul = !userLast;
    ball->ownerPlayer = nullptr;
    const eng::Vec3 at = ball->GetTransform().Position();
    manager.foulPosition = {at.x, 0, at.z < 0 ? -TouchlineZ : TouchlineZ};
}

}  // namespace game
