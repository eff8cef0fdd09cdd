// The goal kick's frame: set-up, run-up, kick, hand back.
#include "game/restarts/GoalKick.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"
#include "game/team/Player.h"

namespace game {

using eng::Vec3;

GoalKick::GoalKick(Rules rules) : ballPosition{rules.end * SpotX, SpotHeight, 0}, rules_(rules) {}

void GoalKick::OnFirstFrame() {
    FootBall = Owner().GetWorld().FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
}

eng::AnimationState* GoalKick::KickState() {
    eng::Animation* anim = GetComponent<eng::Animation>();
    if (!anim) anim = &Owner().AddComponent<eng::Animation>();
    if (!anim->State(KickClip)) anim->AddClip({KickClip, KickClipSeconds, eng::WrapMode::Once});
    return anim->State(KickClip);
}

void GoalKick::OnFrame() {
    eng::GameObject* ball = FootBall.Get();
    if (!ball || !ballScript) return;
    // Once the half is over (or a one-goal match is decided) the kick waits for good. Nothing
    // else holds it: after a catch play is stopped, and only this kick reopens it, in a one-goal
    // match too.
    if (Player::noControls) return;

    // 1. Set-up.
    if (!kickTheBall) {
        SetUp();
        return;
    }
    eng::AnimationState* clip = KickState();
    eng::Animation& anim = *GetComponent<eng::Animation>();
    // 2. The run-up starts.
    if (!anim.IsPlaying(KickClip)) {
        anim.Play(KickClip);
        return;
    }
    const float t = clip->NormalizedTime();
    // 3. Run-up.
    if (t < KickAt) {
        GetTransform().Translate({0, 0, RunUpSpeed * eng::Time::DeltaTime()});
        return;
    }
    // 4. Hand back, ready for the next goal kick.
    if (t >= rules_.handBackAt) {
        kickTheBall = false;
        ballKicked = false;
        ballScript->ownerPlayer = nullptr;
        HandBack();
        return;
    }
    // 5. Kick.
    if (!ballKicked) Kick();
}

void GoalKick::SetUp() {
    KickState();
    GetComponent<eng::Animation>()->Play("reposo");
    eng::GameObject& ball = *FootBall.Get();
    if (auto* body = ball.GetComponent<eng::Rigidbody>()) {
        body->SetVelocity(Vec3::Zero());
        body->SetAngularVelocity(Vec3::Zero());
    }
    ball.transform.SetPosition(ballPosition);
    eng::Transform& self = GetTransform();
    self.SetPosition({ballPosition.x + rules_.end * KeeperBehind, 0, ballPosition.z});
    // Facing up the pitch: +x from the user's goal, -x from the computer's.
    self.SetEulerAngles({0, -rules_.end * 90.0f, 0});
    kickTheBall = true;
}

void GoalKick::Kick() {
    BeforeKick();
    AudioManager::PlayKickSound();
    ballKicked = true;
    eng::GameObject& ball = *FootBall.Get();
    const Vec3 e = GetTransform().EulerAngles();
    ball.transform.SetEulerAngles({e.x - LiftDegrees, e.y, e.z});
    if (auto* body = ball.GetComponent<eng::Rigidbody>())
        body->AddForce(ball.transform.Forward() * KickImpulse, eng::ForceMode::Impulse);
    AfterKick();
}

void GoalKick::Describe(eng::TypeBuilder<GoalKick> type) {
    type.Field("kickTheBall", &GoalKick::kickTheBall)
        .Field("ballKicked", &GoalKick::ballKicked)
        .Field("ballPosition", &GoalKick::ballPosition);
}

}  // namespace game
