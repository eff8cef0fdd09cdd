// The goalkeepers' frame: release, dive, run out or smother, pick up, guard, or stand at the post.
#include "game/restarts/GoalKeeper.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace game {

using eng::Time;
using eng::Vec3;

namespace {
constexpr const char* Idle = "reposo";
constexpr const char* Run = "corriendo";
constexpr const char* GuardStance = "portero_guardia_reposo";
constexpr const char* GuardLeft = "portero_guardia_izquierda";
constexpr const char* GuardRight = "portero_guardia_derecha";
constexpr const char* DiveLeftLow = "portero_despeje_lateral_izquierdo_raso";
constexpr const char* DiveLeftHigh = "portero_despeje_lateral_izquierdo_alto";
constexpr const char* DiveRightLow = "portero_despeje_lateral_derecho_raso";
constexpr const char* DiveRightHigh = "portero_despeje_lateral_derecho_alto";
constexpr const char* FrontSave = "portero_parada_frontal_rasa";
constexpr const char* PickUp = "portero_levanta_balon";

bool Inside(float v, float half) { return -half < v && v < half; }
}  // namespace

eng::Animation* GoalKeeper::Anim() const { return anim_.Get(*this); }

bool GoalKeeper::Playing(std::string_view clip) const {
    const eng::Animation* a = Anim();
    return a && a->IsPlaying(clip);
}

void GoalKeeper::Play(std::string_view clip) {
    if (eng::Animation* a = Anim()) a->Play(clip);
}

bool GoalKeeper::HoldsBall() const {
    const BallScript* ball = ballScript.Get();
    return ball && LeftHand && ball->ownerPlayer.Get() == LeftHand.Get();
}

void GoalKeeper::OnFirstFrame() {
    timeSinceCaught = Time::Stamp();
    InitialPosition = GetTransform().Position();
    InitialRotation = GetTransform().Rotation();
    FootBall = Owner().GetWorld().FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
}

void GoalKeeper::Catch() {
    BallScript* ball = ballScript.Get();
    GameManager& manager = GameManager::SharedObject();
    timeSinceCaught = Time::Stamp();
    const bool wasReady = manager.IsGameReady;
    manager.IsGameReady = false;
    ball->SetOwner(LeftHand.Get());
    // The ball refuses a hand while someone holds it, and any take-over within two seconds of the
    // last release (a shot is one). Such a catch must not stop the match: nothing else would
    // reopen play once the ball has rolled out of the keeper's reach.
    if (!HoldsBall()) manager.IsGameReady = wasReady;
    playStandAnimation = true;
    ball->isKicked = false;
}

void GoalKeeper::OnFrame() {
    GameManager& manager = GameManager::SharedObject();
    if (rules_.frozenInSetPieces && (manager.PlayerGotCornerKick || manager.PlayerMadeFoul || manager.OpponentMadeFoul))
        return;
    BallScript* ball = ballScript.Get();
    const eng::GameObject* ballObject = FootBall.Get();
    if (!ball || !ballObject) return;

    eng::Transform& self = GetTransform();
    const Vec3 b = ballObject->transform.Position();
    const float distance = eng::Distance(self.Position(), b);
    const bool holds = HoldsBall();

    // The first rule that applies decides the frame.
    // 1. Held long enough: the goal kick takes the ball from here. The hand lets go directly, so
    // the ball's own time of last change stays that of the catch.
    if (holds && Time::Stamp() - timeSinceCaught > HoldSeconds) {
        ball->isKicked = false;
        ball->ownerPlayer = nullptr;
        HandOverToGoalKick();
        return;
    }

    const bool inArea = TowardGoal(b.x) > AreaLine || TowardGoal(b.x) > TowardGoal(self.Position().x);
    if (ball->isKicked && distance <= ShotReach && !holds) {
        // 2. A shot on its way.
        Dive(b);
    } else if (inArea && !holds) {
        // 3. A loose ball nearer the goal line than the keeper, or deep in its area.
        LooseBall(distance, b);
    } else if (TowardGoal(b.x) > AreaLine && holds && playStandAnimation) {
        // 4. The pick-up, once per catch.
        playStandAnimation = false;
        Play(PickUp);
        ball->isKicked = false;
    } else if (TowardGoal(b.x) > GuardLine) {
        // 5. Play near the goal.
        Guard(b);
    } else {
        // 6. Play is far away: back to the post, every frame.
        Play(Idle);
        self.SetPosition(InitialPosition);
        self.SetRotation(InitialRotation);
    }

    // 7. Dives and runs never lift the keeper off the ground.
    const Vec3 p = self.Position();
    self.SetPosition({p.x, 0, p.z});
}

float GoalKeeper::SideOf(const Vec3& ball) const {
    const eng::Transform& self = GetTransform();
    const Vec3 right = self.Right();
    const Vec3 d = ball - self.Position();
    return d.x * right.x + d.z * right.z;
}

void GoalKeeper::Dive(const Vec3& ball) {
    eng::Transform& self = GetTransform();
    const float side = SideOf(ball);
    const bool low = ball.y < LowShot;
    const bool diving =
        Playing(DiveLeftLow) || Playing(DiveLeftHigh) || Playing(DiveRightLow) || Playing(DiveRightHigh);
    if (side < -StraightShot) {
        if (!diving) Play(low ? DiveLeftLow : DiveLeftHigh);
        self.Translate({-SideSpeed * Time::DeltaTime(), 0, 0});
    } else if (side > StraightShot) {
        if (!diving) Play(low ? DiveRightLow : DiveRightHigh);
        self.Translate({SideSpeed * Time::DeltaTime(), 0, 0});
    }
    if (eng::Distance(self.Position(), ball) <= CatchReach) Catch();
}

void GoalKeeper::LooseBall(float distance, const Vec3& ball) {
    eng::Transform& self = GetTransform();
    const bool saving = Playing(FrontSave);
    const bool inRunLane = !rules_.laneForRunOut || Inside(ball.z, RunOutLane);
    if (distance > CloseBall && !saving && inRunLane) {
        Play(Run);
        // Turn to the ball with the look rotation's x part dropped, which keeps the keeper upright
        // for a ball in the air (assigning the rotation normalises it), then run along the facing.
        eng::Quat look = eng::Quat::LookRotation(ball - self.Position());
        look.x = 0;
        self.SetRotation(look);
        self.Translate({0, 0, RunSpeed * Time::DeltaTime()});
        return;
    }
    if (rules_.laneForFrontSave && !(Inside(ball.z, FrontSaveLane) && distance < CloseBall)) return;
    if (!saving) {
        Play(FrontSave);
        if (distance < FrontSaveReach) Catch();
    } else if (distance < CatchReach) {
        Catch();
    }
}

void GoalKeeper::Guard(const Vec3& ball) {
    eng::Transform& self = GetTransform();
    const float side = SideOf(ball);
    const bool inLane = Inside(ball.z, RunOutLane);
    if (side < -GuardOffset && inLane) {
        Play(GuardLeft);
        self.Translate({-SideSpeed * Time::DeltaTime(), 0, 0});
    } else if (side > GuardOffset && inLane) {
        Play(GuardRight);
        self.Translate({SideSpeed * Time::DeltaTime(), 0, 0});
    } else if (!Playing(PickUp) && !Playing(GuardStance)) {
        Play(GuardStance);
    }
}

void GoalKeeper::Describe(eng::TypeBuilder<GoalKeeper> type) {
    type.Field("LeftHand", &GoalKeeper::LeftHand)
        .Field("playStandAnimation", &GoalKeeper::playStandAnimation)
        .Field("InitialPosition", &GoalKeeper::InitialPosition)
        .Field("InitialRotation", &GoalKeeper::InitialRotation)
        .Field("timeSinceCaught", &GoalKeeper::timeSinceCaught);
}

}  // namespace game
