// The computer midfielder's frame: the striker's decisions with the midfield's zones and forces,
// and the hand-over to the throw-in and corner components.
#include "game/ai/AI_MidfielderScript.h"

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
constexpr float SupportFactor = 0.7f;
constexpr float ChaseFactor = 0.65f;
// Both the support zone and the chase zone span -30 < x < 30.
constexpr float ZoneLimit = 30.0f;
constexpr eng::Duration HoldSeconds{3.0};
constexpr eng::Duration PressSeconds{4.0};
constexpr float MarkDistance = 10.0f;
constexpr float SupportArrive = 2.0f;
constexpr float ChaseArrive = 0.4f;
constexpr float DribbleArrive = 0.5f;
constexpr float WaitingChaseDistance = 5.0f;
// Deeper than this (x below it) the holder shoots: well short of the striker's line.
constexpr float ShootingLine = -32.0f;
constexpr float PassImpulse = 300.0f;
constexpr float ShotImpulse = 150.0f;
constexpr float ShotLift = 20.0f;
constexpr float PassLiftPerProgress = 25.0f;
}  // namespace

bool AI_MidfielderScript::Position1Available = true;
bool AI_MidfielderScript::Position2Available = true;
bool AI_MidfielderScript::Position3Available = true;
bool AI_MidfielderScript::Position4Available = true;

void AI_MidfielderScript::WaitForPass() { waitForPass = ai::PassWait; }

eng::Animation* AI_MidfielderScript::Anim() const { return GetComponent<eng::Animation>(); }

float AI_MidfielderScript::BallDistance() const {
    return eng::Distance(FootBall->transform.Position(), GetTransform().Position());
}

bool AI_MidfielderScript::HasTheBall() const { return ai::Holds(FootBallScript.Get(), Owner()); }

bool AI_MidfielderScript::TeamHasTheBall() const { return ai::HolderSharesName(FootBallScript.Get(), Owner()); }

eng::GameObject* AI_MidfielderScript::ControllablePlayer() const {
    eng::GameObject& self = Owner();
    if (!FootBall) return &self;
    return ai::Controllable(self, midfielders, FootBall->transform.Position(), HasTheBall());
}

bool AI_MidfielderScript::OpponentNearBy() const {
    return ai::AnyWithin(GetTransform().Position(), opponents, ai::OpponentNearDistance);
}

void AI_MidfielderScript::OnFirstFrame() {
    InitialPosition = targetPosition = GetTransform().Position();
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;

    bool* const slots[4] = {&Position1Available, &Position2Available, &Position3Available, &Position4Available};
    ai::TakeSlot(slots, SlotOffsets, zOffset, xOffset);

    midfielders = ai::FindTeam(world, tags::AIMidfielder);
    opponents = ai::FindTeam(world, tags::Player);
}

void AI_MidfielderScript::HandOver(const char* handler) {
    SetEnabled(false);
    // Until the restarts exist on the object this only switches the midfielder off.
    if (auto* b = dynamic_cast<eng::Behaviour*>(Owner().GetComponentByName(handler))) b->SetEnabled(true);
}

void AI_MidfielderScript::OnFrame() {
    if (!FootBall || !FootBallScript) return;
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();

    // 1. A throw-in or corner: the restart component on this object takes over. Re-enabling this
    //    script while the flag stays set only switches it off again on its next frame.
    if (manager.OpponentMadeFoul || manager.PlayerMadeFoul) {
        HandOver(ThrowInHandler);
        return;
    }
    if (manager.PlayerGotCornerKick || manager.OpponentGotCornerKick) {
        HandOver(CornerHandler);
        return;
    }

    // 2. Pick-up.
    if (BallDistance() < ai::TouchDistance && manager.IsGameReady) FootBallScript->SetOwnerIfPossible(&Owner());

    // 3.
    isMoving = false;

    // 4. Chase.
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

    // 8. Tackle, as the striker's.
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

    // 10. Release. The midfielder does not look at the match state here: the ball leaves every
    //     outfield holder at a stoppage anyway.
    if (IsControllable() && HasTheBall() && OpponentNearBy() && timeToPass < eng::Duration{}) {
        StartSequence(MakeAPass());
    } else if (IsControllable() && HasTheBall() && t.Position().x < ShootingLine) {
        if (goal) t.SetRotation(ai::LookOr(t.Position(), goal->transform.Position(), t.Rotation()));
        StartSequence(KickTheBall());
    }

    // 11. Ground.
    Vec3 p = t.Position();
    t.SetPosition({p.x, 0, p.z});
}

void AI_MidfielderScript::MoveForward() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    const Vec3 ball = FootBall->transform.Position();

    targetPosition = ball;
    if (ball.x > -ZoneLimit && ball.x < ZoneLimit) {
        float x = TeamHasTheBall() ? ball.x - static_cast<float>(xOffset) : ball.x + static_cast<float>(xOffset);
        targetPosition = {x, 0, ai::SupportZ(ball.z, zOffset)};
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
        ai::RunForward(t, SupportFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    // Every call picks the clip afresh, which cuts a pass or shot clip short.
    ai::Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AI_MidfielderScript::MoveTowardsTheBall() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Pass)) return;

    isMoving = true;
    const Vec3 ball = FootBall->transform.Position();
    targetPosition = ball;

    if (ball.x > -ZoneLimit && ball.x < ZoneLimit) {
        auto marking = [&] {
            return TeamHasTheBall() ? Vec3{ball.x - MarkDistance, 0, ball.z + static_cast<float>(zOffset / 2)}
                                    : Vec3{ball.x + MarkDistance, 0, ball.z};
        };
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
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = ai::LookOr(t.Position(), targetPosition, t.Rotation());
    if (Time::Stamp() - lastTime > ai::TurnInterval) {
        ai::TurnStep(t, goalRotation);
        lastTime = Time::Stamp();
    }
    if (eng::Distance(targetPosition, t.Position()) > ChaseArrive) {
        ai::RunForward(t, ChaseFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    ai::Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AI_MidfielderScript::MoveForGoal() {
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

    // A full look at a point at the midfielder's own height, every frame.
    ai::TurnStep(t, ai::LookOr(at, targetPosition, eng::Quat::Identity()));
    if (eng::Distance(targetPosition, at) > DribbleArrive) ai::RunForward(t, ChaseFactor, moveSpeed);
}

eng::Sequence AI_MidfielderScript::MakeAPass() {
    // The wind-up comes first and the receiver is chosen after it, from where everyone stands then;
    // with nobody less than 1 behind, the wind-up was for nothing and the ball stays.
    ai::Play(Anim(), clips::Pass);
    co_await eng::WaitSeconds{ai::WindUp};

    float best = -1;
    eng::GameObject* idealPlayer = ai::FarthestAhead(Owner(), midfielders, best, nullptr);
    if (!idealPlayer || !FootBall || !FootBallScript) co_return;

    FootBallScript->SetFree();
    AudioManager::PlayKickSound();
    eng::Transform& t = GetTransform();
    t.SetRotation(ai::Heading(t.Position(), idealPlayer->transform.Position()));
    ai::StrikeBall(*FootBall, t, PassLiftPerProgress * progress, PassImpulse);
    progress = 0;
}

eng::Sequence AI_MidfielderScript::KickTheBall() {
    ai::Play(Anim(), clips::Shot);
    co_await eng::WaitSeconds{ai::WindUp};

    if (!FootBall || !FootBallScript) co_return;
    AudioManager::PlayKickSound();
    FootBallScript->SetFree();
    FootBallScript->isKicked = true;
    ai::StrikeBall(*FootBall, GetTransform(), ShotLift, ShotImpulse);
}

void AI_MidfielderScript::Describe(eng::TypeBuilder<AI_MidfielderScript> type) {
    type.Field("goal", &AI_MidfielderScript::goal)
        .Field("FirstHalf", &AI_MidfielderScript::FirstHalf)
        .Operation("WaitForPass", &AI_MidfielderScript::WaitForPass);
}
