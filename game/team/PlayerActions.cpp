// The steered player's actions: the pass and shot sequences with their 0.3-second wind-up, and
// the tackle.
#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/team/Player.h"

namespace game {

using eng::Time;
using eng::Vec3;

namespace {
// A shot or pass struck with less than this is still a real kick.
constexpr float MinShotStrength = 0.3f;

void Kick(eng::GameObject& ball, float impulse) {
    if (auto* body = ball.GetComponent<eng::Rigidbody>())
        body->AddForce(ball.transform.Forward() * impulse, eng::ForceMode::Impulse);
}
}  // namespace

void Player::PassBtnClick() {
    StartSequence(PassSequence());
    // Even a pass that finds nobody to receive it sets the wait and the wider pick-up radius.
    ballGetableDistance = PassPickUpDistance;
    waitForPass = true;
    CallLater("waitForPassMethod", ButtonPassWait, [this] { waitForPassMethod(); });
}

void Player::ShootBtnClick() {
    progress = 1;
    StartSequence(ShotSequence());
}

void Player::waitForPassMethod() { waitForPass = false; }

void Player::TackleBtnClick() {
    BallScript* ball = theBallScript.Get();
    if (!ball) return;
    eng::GameObject* holder = ball->ownerPlayer.Get();
    if (Time::Stamp() - lastTackleTime <= TackleCooldown || !holder) return;
    if (eng::Distance(holder->transform.Position(), GetTransform().Position()) >= TackleReach) return;
    if (!GameManager::SharedObject().IsGameReady) return;
    // Any holder goes down, a teammate too; the ball changes hands only if its take-over wait is
    // over, but the cooldown starts either way.
    if (auto* anim = holder->GetComponent<eng::Animation>()) anim->Play("entrada");
    ball->SetOwner(&Owner());
    lastTackleTime = Time::Stamp();
}

void Player::Aim(const eng::GameObject& receiver) {
    eng::Transform& self = GetTransform();
    const Vec3 d = (receiver.transform.Position() - self.Position()).Normalized();
    self.SetRotation(eng::Quat::LookRotation(d));
    if (eng::GameObject* ball = theBall.Get()) {
        const Vec3 e = self.EulerAngles();
        ball->transform.SetEulerAngles({e.x * progress, e.y, e.z});
    }
}

eng::Sequence Player::PassSequence() {
    // The most advanced teammate between 2 and 60 units away; ties go to the earlier one.
    const Vec3 from = GetTransform().Position();
    eng::Ref<eng::GameObject> receiver;
    float bestX = -100;
    float distance = 0;
    for (const auto& ref : players) {
        const eng::GameObject* p = ref.Get();
        if (!p || p == &Owner()) continue;
        const Vec3 at = p->transform.Position();
        const float d = eng::Distance(at, from);
        if (at.x > bestX && d < PassMaxDistance && d > PassMinDistance) {
            receiver = p;
            bestX = at.x;
            distance = d;
        }
    }
    if (!receiver) {
        progress = 0;
        co_return;
    }
    PlayUnless("pase", {});
    progress = 1;
    Aim(*receiver);

    co_await eng::WaitSeconds{WindUpSeconds};

    AudioManager::PlayKickSound();
    // The receiver has run on during the wind-up: aim where it is now.
    if (const eng::GameObject* r = receiver.Get()) Aim(*r);
    if (BallScript* script = theBallScript.Get()) script->SetFree();
    if (eng::GameObject* ball = theBall.Get()) Kick(*ball, distance * PassImpulsePerUnit * progress);
    progress = 0;
}

eng::Sequence Player::ShotSequence() {
    PlayUnless("tiro", {});
    progress = std::max(progress, MinShotStrength);
    AudioManager::PlayKickSound();

    co_await eng::WaitSeconds{WindUpSeconds};

    // A sequence that strikes after another has already struck kicks with progress 0: no force,
    // but it frees the ball again and restarts the wait before anyone may take it.
    if (BallScript* script = theBallScript.Get()) {
        script->SetFree();
        script->isKicked = true;
    }
    if (eng::GameObject* ball = theBall.Get()) {
        const Vec3 e = GetTransform().EulerAngles();
        ball->transform.SetEulerAngles({e.x + progress * -ShotRiseDegrees, e.y, e.z});
        Kick(*ball, ShotImpulse * progress);
    }
    progress = 0;
}

}  // namespace game
