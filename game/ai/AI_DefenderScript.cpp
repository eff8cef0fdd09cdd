// The computer defender's frame: the striker's structure with the defender's long chase, its own
// end as support zone, the silent pass and the high clearance.
#include "game/ai/AI_DefenderScript.h"

#include <charconv>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/ComponentRegistry.h"
#include "game/ai/AiSteering.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"

using eng::Time;
using eng::Vec3;
namespace clips = ai::clips;

namespace {
constexpr float MoveFactor = 0.65f;
// The defenders' zone, for support and chase alike: the ball's x above this.
constexpr float ZoneEdge = 28.0f;
// The hold phase ends once its time exceeds HoldSeconds, the press phase after PressSeconds.
constexpr eng::Duration HoldSeconds{4.0};
constexpr eng::Duration PressSeconds{5.0};
// Holding off, the defender stands this far on its own goal's side of a held ball.
constexpr float HoldOff = 5.0f;
constexpr float SupportArrive = 2.0f;
constexpr float ChaseArrive = 0.4f;
constexpr float DribbleArrive = 0.5f;
// While waiting for a pass, the chase still runs for a ball closer than this; a held ball is
// chased only from closer than ChaseHeldDistance.
constexpr float WaitingChaseDistance = 60.0f;
constexpr float ChaseHeldDistance = 50.0f;
// A holder nearer the halfway line than this (x below it) clears at once.
constexpr float ClearingLine = 30.0f;
constexpr float PassImpulse = 300.0f;
constexpr float PassLiftPerProgress = 25.0f;
constexpr float ClearanceImpulse = 1500.0f;
constexpr float ClearanceLift = 40.0f;
constexpr float BackwardsClipSpeed = 2.0f;

// The shortest decimal text that reads back as the same float.
std::string FloatText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

bool AI_DefenderScript::Position1Available = true;
bool AI_DefenderScript::Position2Available = true;
bool AI_DefenderScript::Position3Available = true;

void AI_DefenderScript::WaitForPass() { waitForPass = ai::PassWait; }

eng::Animation* AI_DefenderScript::Anim() const { return GetComponent<eng::Animation>(); }

float AI_DefenderScript::BallDistance() const {
    return eng::Distance(FootBall->transform.Position(), GetTransform().Position());
}

bool AI_DefenderScript::HasTheBall() const { return ai::Holds(FootBallScript.Get(), Owner()); }

bool AI_DefenderScript::TeamHasTheBall() const { return ai::HolderSharesName(FootBallScript.Get(), Owner()); }

eng::GameObject* AI_DefenderScript::ControllablePlayer() const {
    eng::GameObject& self = Owner();
    if (!FootBall) return &self;
    return ai::Controllable(self, defenders, FootBall->transform.Position(), HasTheBall());
}

bool AI_DefenderScript::OpponentNearBy() const {
    return ai::AnyWithin(GetTransform().Position(), opponents, ai::OpponentNearDistance);
}

void AI_DefenderScript::OnFirstFrame() {
    InitialPosition = targetPosition = GetTransform().Position();
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;

    bool* const slots[3] = {&Position1Available, &Position2Available, &Position3Available};
    ai::TakeSlot(slots, SlotOffsets, zOffset, xOffset);

    defenders = ai::FindTeam(world, tags::AIDefender);
    midfielders = ai::FindTeam(world, tags::AIMidfielder);
    opponents = ai::FindTeam(world, tags::Player);
}

void AI_DefenderScript::OnFrame() {
    if (!FootBall || !FootBallScript) return;
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();

    // 1. A throw-in or corner: stand, face the ball, no timers, no height reset.
    if (ai::RestartPending()) {
        ai::StandForRestart(t, FootBall->transform.Position(), anim);
        return;
    }

    // 2. Pick-up.
    if (BallDistance() < ai::TouchDistance && manager.IsGameReady) FootBallScript->SetOwnerIfPossible(&Owner());

    // 3.
    isMoving = false;

    // 4. Chase from far away, whoever holds the ball. The defender does not look at the match
    //    state in steps 4 to 6: at a stoppage their targets become its home.
    const bool waiting = waitForPass > eng::Duration{};
    if ((!waiting || BallDistance() < WaitingChaseDistance) && IsControllable() && !HasTheBall()) {
        if (!FootBallScript->ownerPlayer || BallDistance() < ChaseHeldDistance) MoveTowardsTheBall();
    }

    // 5. Support.
    if (!waiting && !IsControllable() && !HasTheBall()) MoveForward();

    // 6. Dribble.
    if (IsControllable() && HasTheBall()) MoveForGoal();

    // 7. Idle.
    if (!isMoving && !ai::Playing(anim, clips::Idle) && !ai::Playing(anim, clips::Shot) &&
        !ai::Playing(anim, clips::Pass) && !ai::Playing(anim, clips::Tackle))
        ai::Play(anim, clips::Idle);

    // 8. Tackle.
    if (BallDistance() < ai::TouchDistance && IsControllable() && !HasTheBall() && !ai::Playing(anim, clips::Tackle) &&
        manager.IsGameReady) {
        if (eng::GameObject* holder = FootBallScript->ownerPlayer.Get())
            ai::Play(holder->GetComponent<eng::Animation>(), clips::Tackle);
        FootBallScript->SetOwner(&Owner());
        timeToPass = ai::TackleHold;
    }

    // 9. Timers.
    timeToPass -= Time::Delta();
    waitForPass -= Time::Delta();

    const bool holding = IsControllable() && HasTheBall();
    // 10. One line per frame while holding the ball.
    if (holding) eng::Log::Write("time: " + FloatText(timeToPass.Seconds()));

    // 11. Release: a silent pass when pressed, else the clearance once the hold time is over or
    //     the ball has been carried out of the defenders' end.
    if (holding && OpponentNearBy() && timeToPass < eng::Duration{}) {
        StartSequence(MakeAPass());
    } else if (holding && (timeToPass < eng::Duration{} || t.Position().x < ClearingLine) && manager.IsGameReady) {
        if (goal) t.SetRotation(ai::LookOr(t.Position(), goal->transform.Position(), t.Rotation()));
        StartSequence(KickTheBall());
    }

    // 12. Ground.
    Vec3 p = t.Position();
    t.SetPosition({p.x, 0, p.z});
}

void AI_DefenderScript::MoveForward() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    const Vec3 ball = FootBall->transform.Position();

    targetPosition = ball;
    if (ball.x > ZoneEdge) {
        // The x offset is always added, whoever has the ball.
        targetPosition = {ball.x + static_cast<float>(xOffset), 0, ai::SupportZ(ball.z, zOffset)};
    } else {
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = ai::LookOr(t.Position(), targetPosition, t.Rotation());
    if (eng::Distance(targetPosition, t.Position()) > SupportArrive) {
        isMoving = true;
        if (Time::Stamp() - lastTime > ai::TurnInterval) {
            ai::TurnStep(t, goalRotation);
            lastTime = Time::Stamp();
        }
        ai::RunForward(t, MoveFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    ai::Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AI_DefenderScript::MoveTowardsTheBall() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Pass)) return;

    isMoving = true;
    const Vec3 ball = FootBall->transform.Position();
    targetPosition = ball;

    if (ball.x > ZoneEdge) {
        // Hold: go for a loose ball, stand off a held one (whoever holds it). Press: the ball.
        auto hold = [&] {
            targetPosition = FootBallScript->ownerPlayer ? Vec3{ball.x + HoldOff, 0, ball.z} : ball;
        };
        AttackTime += Time::Delta();
        if (Attack) {
            if (AttackTime > PressSeconds) {
                Attack = false;
                AttackTime = {};
                hold();
            }
        } else {
            if (AttackTime > HoldSeconds) {
                Attack = true;
                AttackTime = {};
            } else {
                hold();
            }
        }
    } else {
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    if (Time::Stamp() - lastTime > ai::TurnInterval) {
        ai::TurnStep(t, ai::Heading(t.Position(), targetPosition));
        lastTime = Time::Stamp();
    }
    if (eng::Distance(targetPosition, t.Position()) > ChaseArrive) {
        ai::RunForward(t, MoveFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    // The walking-backwards clip is never played here; only its speed is kept set.
    if (anim)
        if (eng::AnimationState* back = anim->State(clips::Backwards)) back->speed = BackwardsClipSpeed;
    ai::Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AI_DefenderScript::MoveForGoal() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Pass)) return;

    isMoving = true;
    ai::Play(anim, clips::Run);
    const Vec3 at = t.Position();
    if (goal) targetPosition = {goal->transform.Position().x, at.y, goal->transform.Position().z};
    if (!manager.IsGameReady) targetPosition = {InitialPosition.x, at.y, InitialPosition.z};
    // Without a goal to run at (a scene without one), the holder stands where it is.
    if (!goal && manager.IsGameReady) return;

    ai::TurnStep(t, ai::Heading(at, targetPosition));
    if (eng::Distance(targetPosition, at) > DribbleArrive) ai::RunForward(t, MoveFactor, moveSpeed);
}

eng::Sequence AI_DefenderScript::MakeAPass() {
    ai::Play(Anim(), clips::Pass);
    co_await eng::WaitSeconds{ai::WindUp};

    // One running best across both lists: a defender keeps a tie against a midfielder.
    float best = -1;
    eng::GameObject* idealPlayer = ai::FarthestAhead(Owner(), defenders, best, nullptr);
    idealPlayer = ai::FarthestAhead(Owner(), midfielders, best, idealPlayer);
    if (!idealPlayer || !FootBall || !FootBallScript) co_return;

    // No kick sound for a defender's pass.
    FootBallScript->SetFree();
    eng::Transform& t = GetTransform();
    t.SetRotation(ai::Heading(t.Position(), idealPlayer->transform.Position()));
    ai::StrikeBall(*FootBall, t, PassLiftPerProgress * progress, PassImpulse);
    progress = 0;
}

eng::Sequence AI_DefenderScript::KickTheBall() {
    // A ball already struck is left alone; but every clearance started during one wind-up sees
    // it unkicked, so overlapping clearances all strike.
    if (FootBallScript && FootBallScript->isKicked) {
        co_await eng::WaitFrame{};
        co_return;
    }
    ai::Play(Anim(), clips::Shot);
    co_await eng::WaitSeconds{ai::WindUp};

    if (!FootBall || !FootBallScript) co_return;
    AudioManager::PlayKickSound();
    FootBallScript->SetFree();
    FootBallScript->isKicked = true;
    ai::StrikeBall(*FootBall, GetTransform(), ClearanceLift, ClearanceImpulse);
}

void AI_DefenderScript::Describe(eng::TypeBuilder<AI_DefenderScript> type) {
    type.Field("goal", &AI_DefenderScript::goal)
        .Field("FirstHalf", &AI_DefenderScript::FirstHalf)
        .Operation("WaitForPass", &AI_DefenderScript::WaitForPass);
}
