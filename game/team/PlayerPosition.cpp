// The user's kick-off: the two spots of the kick-off player, the Pass button at the ball, and the
// kick-off pass.
#include "game/team/PlayerPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/PauseController.h"
#include "game/team/GameUIHandler.h"
#include "game/team/Player.h"

namespace game {

bool PlayerPosition::PlayerTurn = true;
bool PlayerPosition::FirstPassClick = false;

void PlayerPosition::OnFirstFrame() {
    ball = Owner().GetWorld().FindWithTag(tags::Ball);
    if (eng::GameObject* managed = InitialPositonTransform.Get()) {
        playerScript = managed->GetComponent<Player>();
        InitialPosition = managed->transform.Position();
    }
    if (eng::GameObject* marker = SecondaryPositonTransform.Get()) SecondaryPosition = marker->transform.Position();
}

bool PlayerPosition::CanKickOff() const {
    const eng::GameObject* b = ball.Get();
    return !PauseController::isPaused && PlayerTurn && !GameManager::SharedObject().IsGameReady && b &&
           eng::Distance(GetTransform().Position(), b->transform.Position()) < KickOffReach;
}

void PlayerPosition::OnFrame() {
    // Where the managed player walks while play is stopped: the kick-off spot at the ball when the
    // kick-off is ours, the waiting spot otherwise.
    if (Player* p = playerScript.Get()) p->initialPosition = PlayerTurn ? InitialPosition : SecondaryPosition;

    if (CanKickOff())
        if (GameUIHandler* ui = GameUIHandler::Instance.Get())
            if (eng::GameObject* pass = ui->PassBtnObj.Get()) pass->SetActive(true);

    // The click is used up by the first of these to run after the press, pass or no pass.
    if (FirstPassClick) {
        FirstPass();
        FirstPassClick = false;
    }
}

void PlayerPosition::FirstPass() {
    if (!CanKickOff()) return;
    eng::GameObject* b = ball.Get();
    if (const eng::GameObject* to = passingPlayer.Get())
        if (auto* body = b->GetComponent<eng::Rigidbody>()) {
            const eng::Vec3 d = (to->transform.Position() - b->transform.Position()).Normalized();
            body->AddForce(d * KickOffImpulse, eng::ForceMode::Impulse);
        }
    AudioManager::PlayResumeWhistle();
    GameManager::SharedObject().IsGameReady = true;
}

void PlayerPosition::Describe(eng::TypeBuilder<PlayerPosition> type) {
    type.Field("passButtonStyle", &PlayerPosition::passButtonStyle)
        .Field("InitialPositonTransform", &PlayerPosition::InitialPositonTransform)
        .Field("SecondaryPositonTransform", &PlayerPosition::SecondaryPositonTransform)
        .Field("passingPlayer", &PlayerPosition::passingPlayer)
        .Operation("FirstPass", &PlayerPosition::FirstPass);
}

}  // namespace game
