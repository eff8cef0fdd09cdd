// The computer player's frame: its decisions, its three movement steps, and the pass and shot
// sequences, with each role's numbers and habits read from its table.
#include "game/ai/AiRole.h"

#include <charconv>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ai/AiSteering.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"

using eng::Time;
using eng::Vec3;
namespace clips = ai::clips;

namespace {
// Stop distances of the three steps.
constexpr float SupportArrive = 2.0f;
constexpr float ChaseArrive = 0.4f;
constexpr float DribbleArrive = 0.5f;
constexpr float PassLiftPerProgress = 25.0f;

// The shortest decimal text that reads back as the same float.
std::string FloatText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

eng::Quat Aimed(AiRole::Aim aim, const Vec3& from, const Vec3& to, const eng::Quat& current) {
    switch (aim) {
        case AiRole::Aim::Flat: return ai::Heading(from, to);
        case AiRole::Aim::LookOrIdentity: return ai::LookOr(from, to, eng::Quat::Identity());
        case AiRole::Aim::LookOrStay: return ai::LookOr(from, to, current);
    }
    return current;
}
}  // namespace

void AiRole::WaitForPass() { waitForPass = ai::PassWait; }

eng::Animation* AiRole::Anim() const { return GetComponent<eng::Animation>(); }

float AiRole::BallDistance() const { return eng::Distance(FootBall->transform.Position(), GetTransform().Position()); }

bool AiRole::HasTheBall() const { return ai::Holds(FootBallScript.Get(), Owner()); }

bool AiRole::TeamHasTheBall() const { return ai::HolderSharesName(FootBallScript.Get(), Owner()); }

eng::GameObject* AiRole::ControllablePlayer() const {
    eng::GameObject& self = Owner();
    if (!FootBall) return &self;
    return ai::Controllable(self, RoleList(), FootBall->transform.Position(), HasTheBall());
}

bool AiRole::OpponentNearBy() const {
    return ai::AnyWithin(GetTransform().Position(), opponents, ai::OpponentNearDistance);
}

bool AiRole::PlayOpen() const { return !numbers_.movesFollowPlay || GameManager::SharedObject().IsGameReady; }

bool AiRole::ChasesHeldBall() const {
    return (!numbers_.readsPossession || !TeamHasTheBall()) && PlayOpen() && BallDistance() < numbers_.chaseHeldWithin;
}

bool AiRole::HaltedByTackle() const { return numbers_.clipsPlayOut && ai::Playing(Anim(), clips::Tackle); }

void AiRole::PlayMoveClip() {
    eng::Animation* anim = Anim();
    if (numbers_.clipsPlayOut && (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Tackle))) return;
    // Otherwise every call picks the clip afresh, which cuts a pass or shot clip short.
    ai::Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AiRole::TakeSlot() {
    for (const Slot& slot : numbers_.slots) {
        if (!*slot.free) continue;
        zOffset = slot.zOffset;
        xOffset = slot.xOffset;
        *slot.free = false;
        return;
    }
}

void AiRole::OnFirstFrame() {
    InitialPosition = targetPosition = GetTransform().Position();
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    TakeSlot();
    RoleList() = ai::FindTeam(world, numbers_.roleTag);
    opponents = ai::FindTeam(world, tags::Player);
}

void AiRole::OnRestart() { ai::StandForRestart(GetTransform(), FootBall->transform.Position(), Anim()); }

eng::GameObject* AiRole::PickReceiver() const {
    float best = -1;
    return ai::FarthestAhead(Owner(), RoleList(), best, nullptr);
}

void AiRole::OnFrame() {
    if (!FootBall || !FootBallScript) return;
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();

    // 1. A throw-in or corner.
    if (ai::RestartPending()) {
        OnRestart();
        return;
    }

    // 2. Pick up a loose ball; the ball decides whether it is free to take.
    if (BallDistance() < ai::TouchDistance && manager.IsGameReady) FootBallScript->SetOwnerIfPossible(&Owner());

    // 3.
    isMoving = false;

    // 4. Chase, unless waiting for a pass that is still farther than the waiting distance.
    if ((waitForPass <= eng::Duration{} || BallDistance() < numbers_.waitingChaseDistance) && IsControllable() &&
        !HasTheBall() && (!FootBallScript->ownerPlayer || ChasesHeldBall()))
        MoveTowardsTheBall();

    // 5. Support.
    if (waitForPass <= eng::Duration{} && !IsControllable() && !HasTheBall() && PlayOpen()) MoveForward();

    // 6. Dribble.
    if (IsControllable() && HasTheBall() && PlayOpen()) MoveForGoal();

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

    const bool holding = IsControllable() && HasTheBall();
    if (holding && numbers_.logsHoldTime) eng::Log::Write("time: " + FloatText(timeToPass.Seconds()));

    // 10. Release: a pass when pressed, else a shot from beyond the shooting line. Nothing stops a
    //     new sequence from starting on every frame of a wind-up, so several strikes may follow
    //     one another; the ball's speed cap bounds them.
    const bool passOpen = !numbers_.passFollowsPlay || manager.IsGameReady;
    const bool shotOpen = !numbers_.shotFollowsPlay || manager.IsGameReady;
    const bool holdOver = timeToPass < eng::Duration{};
    if (holding && OpponentNearBy() && holdOver && passOpen) {
        StartSequence(MakeAPass());
    } else if (holding && (t.Position().x < numbers_.shootingLine || (numbers_.shootsWhenHoldEnds && holdOver)) &&
               shotOpen) {
        if (goal) t.SetRotation(ai::LookOr(t.Position(), goal->transform.Position(), t.Rotation()));
        StartSequence(KickTheBall());
    }

    // 11. Back on the ground.
    Vec3 p = t.Position();
    t.SetPosition({p.x, 0, p.z});
}

void AiRole::MoveForward() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    const Vec3 ball = FootBall->transform.Position();

    targetPosition = ball;
    if (numbers_.supportZone.Holds(ball.x)) {
        // Reading possession, slots 1 and 2 run ahead of the ball while the team has it and drop
        // behind it otherwise; slots 3 and 4 do the opposite.
        float x = ReadsTeamBall() ? ball.x - static_cast<float>(xOffset) : ball.x + static_cast<float>(xOffset);
        targetPosition = {x, 0, ai::SupportZ(ball.z, zOffset)};
    } else {
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = ai::LookOr(t.Position(), targetPosition, t.Rotation());
    if (eng::Distance(targetPosition, t.Position()) > SupportArrive && !HaltedByTackle()) {
        isMoving = true;
        if (Time::Stamp() - lastTime > ai::TurnInterval) {
            ai::TurnStep(t, goalRotation);
            lastTime = Time::Stamp();
        }
        ai::RunForward(t, numbers_.supportFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }
    PlayMoveClip();
}

void AiRole::MoveTowardsTheBall() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (ai::Playing(anim, clips::Shot) || ai::Playing(anim, clips::Pass)) return;

    isMoving = true;
    const Vec3 ball = FootBall->transform.Position();
    targetPosition = ball;

    if (numbers_.chaseZone.Holds(ball.x)) {
        const float mark = numbers_.markDistance;
        auto marking = [&] {
            return ReadsTeamBall() ? Vec3{ball.x - mark, 0, ball.z + static_cast<float>(zOffset / 2)}
                                   : Vec3{ball.x + mark, 0, ball.z};
        };
        // Hold: stand off a held ball. Press: go for it unless the team has it.
        auto hold = [&] { targetPosition = FootBallScript->ownerPlayer ? marking() : ball; };
        auto press = [&] { targetPosition = ReadsTeamBall() ? marking() : ball; };
        AttackTime += Time::Delta();
        if (!Attack) {
            if (AttackTime > numbers_.holdSeconds) {
                Attack = true;
                AttackTime = {};
                press();
            } else {
                hold();
            }
        } else {
            if (AttackTime > numbers_.pressSeconds) {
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

    const eng::Quat goalRotation = Aimed(numbers_.chaseAim, t.Position(), targetPosition, t.Rotation());
    if (Time::Stamp() - lastTime > ai::TurnInterval) {
        ai::TurnStep(t, goalRotation);
        lastTime = Time::Stamp();
    }
    if (eng::Distance(targetPosition, t.Position()) > ChaseArrive && !HaltedByTackle()) {
        ai::RunForward(t, numbers_.chaseFactor, moveSpeed);
    } else {
        isMoving = false;
        ai::TurnStep(t, ai::Heading(t.Position(), ball));
    }

    if (numbers_.backwardsClipSpeed && anim)
        if (eng::AnimationState* back = anim->State(clips::Backwards)) back->speed = *numbers_.backwardsClipSpeed;
    PlayMoveClip();
}

void AiRole::MoveForGoal() {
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
    ai::TurnStep(t, Aimed(numbers_.dribbleAim, at, targetPosition, t.Rotation()));
    if (eng::Distance(targetPosition, at) > DribbleArrive && !HaltedByTackle())
        ai::RunForward(t, numbers_.chaseFactor, moveSpeed);
}

eng::Sequence AiRole::MakeAPass() {
    eng::Ref<eng::GameObject> receiver;
    if (numbers_.receiverBeforeWindUp) {
        receiver = PickReceiver();
        if (!receiver) co_return;
    }
    ai::Play(Anim(), clips::Pass);
    co_await eng::WaitSeconds{ai::WindUp};
    if (!numbers_.receiverBeforeWindUp) {
        receiver = PickReceiver();
        if (!receiver) co_return;
    }

    // The strike does not look at who holds the ball by now: an overlapping sequence strikes it
    // again wherever it is.
    if (!FootBall || !FootBallScript) co_return;
    FootBallScript->SetFree();
    if (numbers_.passSound) AudioManager::PlayKickSound();
    eng::Transform& t = GetTransform();
    // A receiver chosen before the wind-up may be gone by now; the ball then leaves straight ahead.
    if (receiver) t.SetRotation(ai::Heading(t.Position(), receiver->transform.Position()));
    ai::StrikeBall(*FootBall, t, PassLiftPerProgress * progress, numbers_.passImpulse);
    progress = 0;
}

eng::Sequence AiRole::KickTheBall() {
    // Every shot started during one wind-up sees the ball unkicked, so overlapping shots all
    // strike even where a struck ball is left alone.
    if (numbers_.leavesKickedBall && FootBallScript && FootBallScript->isKicked) {
        co_await eng::WaitFrame{};
        co_return;
    }
    ai::Play(Anim(), clips::Shot);
    co_await eng::WaitSeconds{ai::WindUp};

    if (!FootBall || !FootBallScript) co_return;
    AudioManager::PlayKickSound();
    FootBallScript->SetFree();
    FootBallScript->isKicked = true;
    ai::StrikeBall(*FootBall, GetTransform(), numbers_.shotLift, numbers_.shotImpulse);
}

void AiRole::Describe(eng::TypeBuilder<AiRole> type) {
    type.Field("goal", &AiRole::goal)
        .Field("FirstHalf", &AiRole::FirstHalf)
        .Operation("WaitForPass", &AiRole::WaitForPass);
}
