// Ball ownership and carrying.
#include "game/core/BallScript.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace game {

using eng::Time;
using eng::Vec3;

eng::Rigidbody* BallScript::Body() const { return GetComponent<eng::Rigidbody>(); }

void BallScript::OnCreated() { Owner().name = names::Ball; }

void BallScript::OnFirstFrame() {
    ownerPlayer = nullptr;
    initialPosition = GetTransform().Position();
}

void BallScript::SetOwnerIfPossible(eng::GameObject* owner) {
    if (!owner) return;
    // A keeper's hand never snatches a held ball.
    if (ownerPlayer && owner->tag == tags::Hand) return;
    isKicked = false;
    if (ownerPlayer) return;
    if (Time::Stamp() - lastTime <= PickUpWait) return;
    if (eng::Rigidbody* body = Body()) {
        body->SetVelocity(Vec3::Zero());
        body->Sleep();
        body->SetAngularVelocity(Vec3::Zero());
    }
    ownerPlayer = owner;
    lastOwnerTag = owner->tag;
    // lastTime stays: a tackle right after a free pick-up is allowed.
}

void BallScript::SetOwner(eng::GameObject* owner) {
    if (!owner) return;
    if (ownerPlayer && owner->tag == tags::Hand) return;
    isKicked = false;
    if (Time::Stamp() - lastTime <= TakeOverWait) return;
    if (eng::Rigidbody* body = Body()) {
        body->SetVelocity(Vec3::Zero());
        body->SetAngularVelocity(Vec3::Zero());
    }
    ownerPlayer = owner;
    lastOwnerTag = owner->tag;
    lastTime = Time::Stamp();
}

void BallScript::SetFree() {
    lastTime = Time::Stamp();
    ownerPlayer = nullptr;
}

void BallScript::PlaceOnInitialPositon() {
    if (eng::Rigidbody* body = Body()) {
        body->SetVelocity(Vec3::Zero());
        body->SetAngularVelocity(Vec3::Zero());
    }
    isKicked = false;
    ownerPlayer = nullptr;
    lastTime = Time::Stamp();
    lastOwnerTag = "";
    GetTransform().SetPosition(initialPosition);
}

void BallScript::OnFrame() {
    GameManager& manager = GameManager::SharedObject();
    eng::Transform& ball = GetTransform();

    // 1. Speed cap.
    if (eng::Rigidbody* body = Body()) {
        Vec3 v = body->Velocity();
        if (v.Length() > MaxSpeed) body->SetVelocity(v.Normalized() * MaxSpeed);
    }

    // 2. A stoppage takes the ball from everyone but a keeper's hand.
    if (ownerPlayer && !manager.IsGameReady && ownerPlayer->tag != tags::Hand) {
        lastTime = Time::Stamp();
        ownerPlayer = nullptr;
    }

    // 3. Carrying.
    if (eng::GameObject* holder = ownerPlayer.Get()) {
        eng::Transform& h = holder->transform;
        // A carried ball is placed by hand every frame; whatever speed the players' colliders
        // pushed into it meanwhile must not fly off with it when it is freed.
        if (eng::Rigidbody* body = Body(); body && !body->IsSleeping()) {
            body->SetVelocity(Vec3::Zero());
            body->SetAngularVelocity(Vec3::Zero());
            body->Sleep();
        }
        if (manager.OpponentMadeFoul || manager.PlayerMadeFoul || !manager.IsGameReady) {
            // In a hand: for a keeper's kick or a throw-in.
            ball.SetPosition(h.Position());
        } else {
            Vec3 hp = h.Position();
            Vec3 f = h.Forward();
            Vec3 at{hp.x + CarryDistance * f.x, ball.Position().y + CarryDistance * f.y, hp.z + CarryDistance * f.z};
            ball.SetPosition(at);
            if (HolderIsMoving(*holder)) ball.RotateAround(at, h.Right(), RollDegreesPerSecond * Time::DeltaTime());
        }
    }

    // 4. Floor.
    Vec3 p = ball.Position();
    if (p.y < FloorHeight) ball.SetPosition({p.x, RespawnHeight, p.z});

    // 5. A ball waiting for a kick-off stays on its spot. Players walk to their places through
    // the centre circle meanwhile, and a ball nudged off the spot would leave the user's kick-off
    // taker (who waits at its own spot beside it) out of reach for good: play would never restart.
    if (!manager.IsGameReady && !ownerPlayer) {
        const Vec3 off{p.x - initialPosition.x, 0, p.z - initialPosition.z};
        if (off.Length() < KickOffSpotHold && std::fabs(p.y - initialPosition.y) < KickOffSpotHold) {
            if (eng::Rigidbody* body = Body()) {
                body->SetVelocity(Vec3::Zero());
                body->SetAngularVelocity(Vec3::Zero());
            }
            ball.SetPosition(initialPosition);
        }
    }
}

void BallScript::Describe(eng::TypeBuilder<BallScript> type) {
    type.Field("isKicked", &BallScript::isKicked)
        .Field("lastOwnerTag", &BallScript::lastOwnerTag)
        .Operation("SetFree", &BallScript::SetFree)
        .Operation("PlaceOnInitialPositon", &BallScript::PlaceOnInitialPositon);
}

}  // namespace game
