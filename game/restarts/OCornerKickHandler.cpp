// The computer's corner handler: lining up, the computer's kicker, and the hand-back.
#include "game/restarts/OCornerKickHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/ComponentRegistry.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/CornerKick.h"
#include "game/restarts/RestartLineup.h"

using eng::Vec3;
namespace r = restarts;

void OCornerKickHandler::OnFirstFrame() {
    eng::World& world = Owner().GetWorld();
    playerScript = GetComponent<AI_MidfielderScript>();
    FootBall = world.FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    players = r::FindTeam(world, tags::AIMidfielder);
    const r::Roles roles = r::FirstFour(players);
    player1 = roles[0];
    player2 = roles[1];
    player3 = roles[2];
    player4 = roles[3];
    if (!mCam) mCam = r::FindAnyByName(world, names::MainCamera);
    if (!sCam) sCam = r::FindAnyByName(world, "CornerCamera");
}

void OCornerKickHandler::OnFrame() {
    if (!r::CornerPending()) {
        ReturnToPlay();
        return;
    }
    eng::GameObject& self = Owner();
    const GameManager& manager = GameManager::SharedObject();
    const Vec3 at = manager.foulPosition;
    const r::Roles roles{player1, player2, player3, player4};
    switch (r::RoleOf(self, roles)) {
        case 0:
            if (manager.OpponentGotCornerKick) {
                r::KickerFrame(self, mCam.Get(), sCam.Get(), FootBall.Get(), throwing);
                if (!throwing) {
                    if (eng::Animation* a = GetComponent<eng::Animation>()) a->Play(r::KickClip);
                    throwing = true;
                    StartSequence(KickTheBall());
                }
            } else {
                r::StandBy(self, at);
            }
            break;
        case 1: r::LineUp(self, r::CornerSupportSpot(at, 11, -2), at); break;
        case 2: r::LineUp(self, r::CornerSupportSpot(at, 13, 2), at); break;
        case 3: r::LineUp(self, r::CornerSupportSpot(at, 8, 0), at); break;
        default: r::StandBy(self, at); break;
    }
}

eng::Sequence OCornerKickHandler::KickTheBall() {
    const eng::Ref<eng::GameObject> targets[3] = {player2, player3, player4};
    const eng::Ref<eng::GameObject> target = targets[eng::Random::Range(0, 3)];
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    co_await eng::WaitSeconds{r::CornerWindUp};
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    r::KickCorner(Owner(), ballScript.Get());
    // As for the user's corner: the restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void OCornerKickHandler::ReturnToPlay() {
    AI_MidfielderScript* midfielder = playerScript.Get();
    if (!midfielder || midfielder->Enabled()) return;
    SetEnabled(false);
    if (BallScript* ball = ballScript.Get()) ball->SetEnabled(true);
    r::MainCameraBack(mCam.Get(), sCam.Get());
    midfielder->SetEnabled(true);
    throwing = false;
}

void OCornerKickHandler::Describe(eng::TypeBuilder<OCornerKickHandler> type) {
    type.Field("mCam", &OCornerKickHandler::mCam)
        .Field("sCam", &OCornerKickHandler::sCam);
}
