// The computer's throw-in: lining up, the thrower, and the hand-back.
#include "game/restarts/OpponentFoulHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/ComponentRegistry.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/PlayerFoulHandler.h"
#include "game/restarts/RestartLineup.h"

using eng::Vec3;
namespace r = restarts;

namespace {

// The computer's players 2 to 4: at its own throw level with the thrower and 6 either side, 6 and
// 4 into the pitch; at the user's, 3 behind and 5 either side, 4 in.
constexpr restarts::ThrowInSpots Spots{{{{0, 6}, {6, 4}, {-6, 4}}}, {{{-3, 4}, {5, 4}, {-5, 4}}}};

}  // namespace

void OpponentFoulHandler::OnFirstFrame() {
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
    if (!foulWall1) foulWall1 = r::FindAnyByName(world, "foulWall1");
    if (!foulWall2) foulWall2 = r::FindAnyByName(world, "foulWall2");
    if (!LeftHand)
        if (eng::Transform* hand = GetTransform().Find("LeftHand")) LeftHand = &hand->Owner();
}

void OpponentFoulHandler::OnFrame() {
    if (!r::ThrowInPending()) {
        ReturnToPlay();
        return;
    }
    const GameManager& manager = GameManager::SharedObject();
    eng::GameObject& self = Owner();
    const Vec3 at = manager.foulPosition;
    const bool computerThrows = manager.PlayerMadeFoul;
    const r::Roles roles{player1, player2, player3, player4};
    if (r::ThrowInLineUp(self, roles, at, computerThrows, Spots)) Thrower();
}

void OpponentFoulHandler::Thrower() {
    eng::Transform& t = GetTransform();
    BallScript* ball = ballScript.Get();
    if (!ball) return;
    if (!ball->ownerPlayer) ball->ownerPlayer = LeftHand ? LeftHand.Get() : &Owner();
    r::Play(Owner(), r::ThrowClip);
    if (!throwing) {
        if (eng::Animation* a = GetComponent<eng::Animation>())
            if (eng::AnimationState* s = a->State(r::ThrowClip)) s->SetNormalizedTime(0);
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>()) body->SetAngularVelocity(Vec3::Zero());
    }
    const Vec3 at = GameManager::SharedObject().foulPosition;
    if (eng::Distance(t.Position(), at) > OnTheSpot) t.SetPosition(at);
    StartSequence(ThrowTheBall());
}

eng::Sequence OpponentFoulHandler::ThrowTheBall() {
    if (throwing) co_return;
    // Any of the three supporting midfielders, alike.
    const eng::Ref<eng::GameObject> targets[3] = {player2, player3, player4};
    const eng::Ref<eng::GameObject> target = targets[eng::Random::Range(0, 3)];
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    throwing = true;
    co_await eng::WaitSeconds{PlayerFoulHandler::WindUp};

    // The throw starts in the frame the midfielders take over, before the others have walked to
    // their spots; by now they stand there, so the thrower looks at its target once more.
    if (eng::GameObject* to = target.Get()) GetTransform().LookAt(to->transform.Position());
    GameManager& manager = GameManager::SharedObject();
    if (BallScript* ball = ballScript.Get()) {
        ball->SetFree();
        ball->lastOwnerTag = Owner().tag;
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>())
            body->SetVelocity(GetTransform().Forward() * PlayerFoulHandler::ThrowSpeed);
    }
    manager.PlayerMadeFoul = false;
    manager.OpponentMadeFoul = false;
    // As for the user's throw: the restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void OpponentFoulHandler::ReturnToPlay() {
    AI_MidfielderScript* midfielder = playerScript.Get();
    if (!midfielder || midfielder->Enabled()) return;
    SetEnabled(false);
    midfielder->SetEnabled(true);
    if (BallScript* ball = ballScript.Get()) ball->SetEnabled(true);
    for (const auto& wall : {foulWall1, foulWall2})
        if (eng::GameObject* w = wall.Get()) w->SetActive(true);
    throwing = false;
}

void OpponentFoulHandler::Describe(eng::TypeBuilder<OpponentFoulHandler> type) {
    type.Field("foulWall1", &OpponentFoulHandler::foulWall1)
        .Field("foulWall2", &OpponentFoulHandler::foulWall2)
        .Field("LeftHand", &OpponentFoulHandler::LeftHand);
}
