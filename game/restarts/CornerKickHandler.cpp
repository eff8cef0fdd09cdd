// The corner's frame for either side: set-up, lining up, the kicker, the kick and the hand-back.
#include "game/restarts/CornerKickHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/CornerKick.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/Player.h"

namespace game {

using eng::Vec3;
void CornerKickHandler::OnFirstFrame() {
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    players = FindTeam(world, rules_.team);
    const Roles roles = FirstFour(players);
    player1 = roles[0];
    player2 = roles[1];
    player3 = roles[2];
    player4 = roles[3];
    if (!mCam) mCam = FindAnyByName(world, names::MainCamera);
    if (!sCam) sCam = FindAnyByName(world, "CornerCamera");
}

void CornerKickHandler::OnFrame() {
    eng::GameObject& self = Owner();
    if (rules_.idleWithoutControls && Player::noControls) {
        Play(self, Idle);
        return;
    }
    if (!CornerPending()) {
        ReturnToPlay();
        return;
    }

    const GameManager& manager = GameManager::SharedObject();
    const Vec3 at = manager.foulPosition;
    const Roles roles{player1, player2, player3, player4};
    const int role = RoleOf(self, roles);
    if (role == 0 && manager.*rules_.ourCorner) {
        Kicker();
    } else if (role >= 1) {
        const Rules::Support& s = rules_.support[static_cast<size_t>(role - 1)];
        LineUp(self, CornerSupportSpot(at, s.intoPitch, s.z), at);
    } else {
        StandBy(self, at);
    }
}

void CornerKickHandler::Kicker() {
    KickerFrame(Owner(), mCam.Get(), sCam.Get(), FootBall.Get(), throwing);
    if (!StartsKick()) return;
    if (eng::Animation* a = GetComponent<eng::Animation>()) a->Play(KickClip);
    throwing = true;
    StartSequence(KickTheBall());
}

eng::Sequence CornerKickHandler::KickTheBall() {
    const eng::Ref<eng::GameObject> target = KickTarget();
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    co_await eng::WaitSeconds{CornerWindUp};
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    KickCorner(Owner(), ballScript.Get());
    // The restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void CornerKickHandler::ReturnToPlay() {
    eng::Behaviour* player = SidePlayer();
    if (rules_.handBackOnlyForSwitchedOffPlayer && (!player || player->Enabled())) return;
    SetEnabled(false);
    if (BallScript* ball = ballScript.Get()) {
        ball->SetEnabled(true);
        if (rules_.freeBallAtHandBack) ball->SetFree();
    }
    MainCameraBack(mCam.Get(), sCam.Get());
    if (player) player->SetEnabled(true);
    throwing = false;
}

void CornerKickHandler::Describe(eng::TypeBuilder<CornerKickHandler> type) {
    type.Field("mCam", &CornerKickHandler::mCam).Field("sCam", &CornerKickHandler::sCam);
}

}  // namespace game
