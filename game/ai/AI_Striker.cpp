// The computer striker's frame: its decisions, its three movement steps, and the pass and shot
// sequences.
#include "game/ai/AI_Striker.h"

#include "engine/animation/Animation.h"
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
// Speed factors of moveSpeed: the support run, and the chase and dribble.
constexpr float SupportFactor = 0.7f;
constexpr float ChaseFactor = 0.65f;
// The support zone and the chase zone along x (bounds excluded).
constexpr float SupportZoneLimit = 30.0f;
constexpr float ChaseZoneLow = -55.0f;
constexpr float ChaseZoneHigh = 0.0f;
// Hold and press phases end once their time exceeds these.
constexpr eng::Duration HoldSeconds{3.0};
constexpr eng::Duration PressSeconds{4.0};
// The marking spot lies this far from the ball along x.
constexpr float MarkDistance = 10.0f;
// Stop distances of the three steps.
constexpr float SupportArrive = 2.0f;
constexpr float ChaseArrive = 0.4f;
constexpr float DribbleArrive = 0.5f;
// While waiting for a pass, the chase still runs for a ball closer than this.
constexpr float WaitingChaseDistance = 5.0f;
// Deeper than this (x below it) the holder shoots.
constexpr float ShootingLine = -43.0f;
constexpr float PassImpulse = 250.0f;
constexpr float ShotImpulse = 150.0f;
constexpr float ShotLift = 5.0f;
constexpr float PassLiftPerProgress = 25.0f;
}  // namespace

bool AI_Striker::Position1Available = true;
bool AI_Striker::Position2Available = true;
bool AI_Striker::Position3Available = true;
bool AI_Striker::Position4Available = true;

void AI_Striker::WaitForPass() { waitForPass = ai::PassWait; }

eng::Animation* AI_Striker::Anim() const { return GetComponent<eng::Animation>(); }

float AI_Striker::BallDistance() const {
    return eng::Distance(FootBall->transform.Position(), GetTransform().Position());
}

bool AI_Striker::HasTheBall() const { return ai::Holds(FootBallScript.Get(), Owner()); }

bool AI_Striker::TeamHasTheBall() const { return ai::HolderSharesName(FootBallScript.Get(), Owner()); }

eng::GameObject* AI_Striker::ControllablePlayer() const {
    eng::GameObject& self = Owner();
    if (!FootBall) return &self;
    return ai::Controllable(self, strikers, FootBall->transform.Position(), HasTheBall());
}

bool AI_Striker::OpponentNearBy() const {
    return ai::AnyWithin(GetTransform().Position(), opponents, ai::OpponentNearDistance);
}

void AI_Striker::OnFirstFrame() {
    InitialPosition = targetPosition = GetTransform().Position();
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;

    bool* const slots[4] = {&Position1Available, &Position2Available, &Position3Available, &Position4Available};
    ai::TakeSlot(slots, SlotOffsets, zOffset, xOffset);

    strikers = ai::FindTeam(world, tags::AIStriker);
    opponents = ai::FindTeam(world, tags::Player);
}

void AI_Striker::OnFrame() {
    if (!FootBall || !FootBallScript) return;
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    const Vec3 ball = FootBall->transform.Position();

    // 1. A throw-in or corner is being taken: stand, face the ball and wait. No timer runs and the
    //    height is left as it is.
    if (ai::RestartPending()) {
        ai::StandForRestart(t, ball, anim);
        return;
    }

    // 2. Pick up a loose ball; the ball decides whether it is free to take.
    if (BallDistance() < ai::TouchDistance && manager.IsGameReady) FootBallScript->SetOwnerIfPossible(&Owner());

    // 3.
    isMoving = false;

    // 4. Chase, unless waiting for a pass that is still more than 5 away.
    if (waitForPass <= eng::Duration{} || BallDistance() < WaitingChaseDistance) {
        if (IsControllable() && !HasTheBall() &&
            (!FootBallScript->ownerPlayer || (!TeamHasTheBall() && manager.IsGameReady)))
            MoveTowardsTheBall();
    }

    // 5. Support.
    if (waitForPass <= eng::Duration{} && !IsControllable() && !HasTheBall() && manager.IsGameReady) MoveForward();

    // 6. Dribble.
    if (IsControllable() && HasTheBall() && manager.IsGameReady) MoveForGoal();

    // 7. Idle.
    if (!isMoving && !ai::Playing(anim, clips::Idle) && !ai::Playing(anim, clips::Shot) &&
        !ai::Playing(anim, clips::Pass) && !ai::Playing(anim, clips::Tackle))
        ai::Play(anim, clips::Idle);

    // 8. Tackle. The loser's clip and the hold time happen even when the ball refuses the take-over.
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

    // 10. Release. Nothing stops a new sequence from starting on every frame of a wind-up, so
    //     several strikes may follow one another; the ball's speed cap bounds them.
    if (IsControllable() && HasTheBall() && OpponentNearBy() && timeToPass < eng::Duration{} && manager.IsGameReady) {
        StartSequence(MakeAPass());
    } else if (IsControllable() && HasTheBall() && t.Position().x < ShootingLine && manager.IsGameReady) {
        if (goal) t.SetRotation(ai::LookOr(t.Position(), goal->transform.Position(), t.Rotation()));
        StartSequence(KickTheBall());
    }

    // 11. Back on the ground.
    Vec3 p = t.Position();
    t.SetPosition({p.x, 0, p.z});
}

void AI_Striker::MoveForward() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    const Vec3 ball = FootBall->transform.Position();

    targetPosition = ball;
    if (ball.x > -SupportZoneLimit && ball.x < SupportZoneLimit) {
        // Slots 1 and 2 run ahead of the ball while the team has it and drop behind it otherwise;
        // slots 3 and 4 do the opposite.
        float x = TeamHasTheBall() ? ball.x - static_cast<float>(xOffset) : ball.x + static_cast<float>(xOffset);
        targetPosition = {x, 0, ai::SupportZ(ball.z, zOffset)};
    } else {
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = ai::LookOr(t.Position(), targetPosition, t.Rotation());
    if (eng::Distance(targetPosition, t.Position()) > SupportArrive && !ai::Playing(anim, clips::Tackle)) {
        isMoving = true;
        if (Time::Stamp() - lastTime > ai::TurnInterval) {
            ai::TurnStep(t, goalRotation);
            lastTime = Time::Stamp();
        }
        ai::RunForward(t, SupportFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    if (isMoving || ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Tackle)) {
        if (!ai::Playing(anim, clips::Run) && !ai::Playing(anim, clips::Shot) && !ai::Playing(anim, clips::Tackle))
            ai::Play(anim, clips::Run);
    } else {
        ai::Play(anim, clips::Idle);
    }
}

void AI_Striker::MoveTowardsTheBall() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Pass)) return;

    isMoving = true;
    const Vec3 ball = FootBall->transform.Position();
    targetPosition = ball;

    if (ball.x > ChaseZoneLow && ball.x < ChaseZoneHigh) {
        auto marking = [&] {
            return TeamHasTheBall() ? Vec3{ball.x - MarkDistance, 0, ball.z + static_cast<float>(zOffset / 2)}
                                    : Vec3{ball.x + MarkDistance, 0, ball.z};
        };
        // Hold: stand off a held ball. Press: go for it unless the team has it.
        auto hold = [&] { targetPosition = FootBallScript->ownerPlayer ? marking() : ball; };
        auto press = [&] { targetPosition = TeamHasTheBall() ? marking() : ball; };
        AttackTime += Time::Delta();
        if (!Attack) {
            if (AttackTime > HoldSeconds) {
                Attack = true;
                AttackTime = {};
                press();
            } else {
                hold();
            }
        } else {
            if (AttackTime > PressSeconds) {
                Attack = false;
                AttackTime = {};
                hold();
            } else {
                press();
            }
        }
    } else {
        // Outside the zone the cycle keeps its state for the next time the ball comes back.
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = ai::LookOr(t.Position(), targetPosition, eng::Quat::Identity());
    if (Time::Stamp() - lastTime > ai::TurnInterval) {
        ai::TurnStep(t, goalRotation);
        lastTime = Time::Stamp();
    }
    if (eng::Distance(targetPosition, t.Position()) > ChaseArrive && !ai::Playing(anim, clips::Tackle)) {
        ai::RunForward(t, ChaseFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    if (!isMoving && !ai::Playing(anim, clips::Tackle)) {
        ai::Play(anim, clips::Idle);
    } else if (!ai::Playing(anim, clips::Run) && !ai::Playing(anim, clips::Shot) && !ai::Playing(anim, clips::Tackle)) {
        ai::Play(anim, clips::Run);
    }
}

void AI_Striker::MoveForGoal() {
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

    // The dribble turns every frame, not once per 0.3 s.
    ai::TurnStep(t, ai::Heading(at, targetPosition));
    if (eng::Distance(targetPosition, at) > DribbleArrive && !ai::Playing(anim, clips::Tackle))
        ai::RunForward(t, ChaseFactor, moveSpeed);
}

eng::Sequence AI_Striker::MakeAPass() {
    // The receiver is chosen before the wind-up; with nobody less than 1 behind, no pass is made.
    float best = -1;
    eng::Ref<eng::GameObject> idealPlayer = ai::FarthestAhead(Owner(), strikers, best, nullptr);
    if (!idealPlayer) co_return;

    ai::Play(Anim(), clips::Pass);
    co_await eng::WaitSeconds{ai::WindUp};

    // The strike does not look at who holds the ball by now: an overlapping sequence strikes it
    // again wherever it is.
    if (!FootBall || !FootBallScript) co_return;
    FootBallScript->SetFree();
    AudioManager::PlayKickSound();
    eng::Transform& t = GetTransform();
    if (idealPlayer) t.SetRotation(ai::Heading(t.Position(), idealPlayer->transform.Position()));
    ai::StrikeBall(*FootBall, t, PassLiftPerProgress * progress, PassImpulse);
    progress = 0;
}

eng::Sequence AI_Striker::KickTheBall() {
    ai::Play(Anim(), clips::Shot);
    co_await eng::WaitSeconds{ai::WindUp};

    if (!FootBall || !FootBallScript) co_return;
    AudioManager::PlayKickSound();
    FootBallScript->SetFree();
    FootBallScript->isKicked = true;
    ai::StrikeBall(*FootBall, GetTransform(), ShotLift, ShotImpulse);
}

void AI_Striker::Describe(eng::TypeBuilder<AI_Striker> type) {
    type.Field("goal", &AI_Striker::goal)
        .Field("FirstHalf", &AI_Striker::FirstHalf)
        .Operation("WaitForPass", &AI_Striker::WaitForPass);
}
