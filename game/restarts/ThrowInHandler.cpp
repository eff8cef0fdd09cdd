// The throw-in's frame for either side: set-up, lining up, taking the ball, the throw, hand-back.
#include "game/restarts/ThrowInHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/team/Player.h"

namespace game {

using eng::Vec3;
void ThrowInHandler::OnFirstFrame() {
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    players = FindTeam(world, rules_.team);
    const Roles roles = FirstFour(players);
    player1 = roles[0];
    player2 = roles[1];
    player3 = roles[2];
    player4 = roles[3];

    // The walls and the hand are set in the scene where it can reach them; the team's prefab
    // cannot name the walls of another file, so they are looked up once here.
    if (!foulWall1) foulWall1 = FindAnyByName(world, "foulWall1");
    if (!foulWall2) foulWall2 = FindAnyByName(world, "foulWall2");
    if (!LeftHand)
        if (eng::Transform* hand = GetTransform().Find("LeftHand")) LeftHand = &hand->Owner();
}

void ThrowInHandler::OnFrame() {
    eng::GameObject& self = Owner();
    if (rules_.idleWithoutControls && Player::noControls) {
        Play(self, Idle);
        return;
    }
    if (!ThrowInPending()) {
        ReturnToPlay();
        return;
    }
    const GameManager& manager = GameManager::SharedObject();
    const Vec3 at = manager.foulPosition;
    const Roles roles{player1, player2, player3, player4};
    if (ThrowInLineUp(self, roles, at, manager.*rules_.ourThrow, rules_.spots)) Thrower();
}

void ThrowInHandler::Thrower() {
    BallScript* ball = ballScript.Get();
    if (!ball) return;
    if (!ball->ownerPlayer) {
        ball->ownerPlayer = LeftHand ? LeftHand.Get() : &Owner();
        TookBall();
    }
    // The throw's first pose is held until the throw starts.
    Play(Owner(), ThrowClip);
    if (!throwing) {
        if (eng::Animation* a = GetComponent<eng::Animation>())
            if (eng::AnimationState* s = a->State(ThrowClip)) s->SetNormalizedTime(0);
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>()) body->SetAngularVelocity(Vec3::Zero());
    }
    Holding();
}

eng::Sequence ThrowInHandler::ThrowTheBall() {
    if (throwing) co_return;
    const eng::Ref<eng::GameObject> target = ThrowTarget();
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    throwing = true;
    co_await eng::WaitSeconds{WindUp};

    // A throw can start in the frame the handlers take over, before the others have walked to
    // their spots; by now they stand there, so the thrower looks at its target once more.
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    GameManager& manager = GameManager::SharedObject();
    if (BallScript* ball = ballScript.Get()) {
        ball->SetFree();
        // The thrower touched it last: a throw straight out again goes the other way.
        ball->lastOwnerTag = Owner().tag;
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>())
            body->SetVelocity(GetTransform().Forward() * ThrowSpeed);
    }
    manager.PlayerMadeFoul = false;
    manager.OpponentMadeFoul = false;
    // The restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void ThrowInHandler::ReturnToPlay() {
    eng::Behaviour* player = SidePlayer();
    if (!player || player->Enabled()) return;
    SetEnabled(false);
    player->SetEnabled(true);
    if (BallScript* ball = ballScript.Get()) ball->SetEnabled(true);
    for (const auto& wall : {foulWall1, foulWall2})
        if (eng::GameObject* w = wall.Get()) w->SetActive(true);
    throwing = false;
}

void ThrowInHandler::Describe(eng::TypeBuilder<ThrowInHandler> type) {
    type.Field("foulWall1", &ThrowInHandler::foulWall1)
        .Field("foulWall2", &ThrowInHandler::foulWall2)
        .Field("LeftHand", &ThrowInHandler::LeftHand);
}

}  // namespace game
