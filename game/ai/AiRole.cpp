// The computer player's frame: its decisions, its three movement steps, and the pass and shot
// sequences, with each role's numbers and habits read from its table.
#include "game/ai/AiRole.h"

#include <array>
#include <cassert>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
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

namespace game {

using eng::Time;
using eng::Vec3;

namespace {
// Stop distances of the three steps.
constexpr float SupportArrive = 2.0f;
constexpr float ChaseArrive = 0.4f;
constexpr float DribbleArrive = 0.5f;
constexpr float PassLiftPerProgress = 25.0f;
// No limit, for a distance or a zone's upper bound.
constexpr float Anywhere = std::numeric_limits<float>::infinity();

// A stretch of the pitch along x, both bounds excluded.
struct Zone {
    float low;
    float high;
    bool Holds(float x) const { return x > low && x < high; }
};
// How a turn toward a movement target is aimed: about the vertical axis only, or a full look
// that, with the target on the player, turns to the identity or keeps the current rotation.
enum class Aim { Flat, LookOrIdentity, LookOrStay };
// The offsets a position slot hands out.
struct SlotOffsets {
    int zOffset;
    int xOffset;
};

// The strikers' and the midfielders' slots, each role with its own flags; the defenders'.
constexpr SlotOffsets FourSlots[] = {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}};
constexpr SlotOffsets DefenderSlots[] = {{5, 5}, {-5, 5}, {-5, -5}};
// The striker's chase zone lies in the user's half; across the middle both zones of the
// midfielder; the defenders' zone, for support and chase alike, is the computer's own end.
constexpr Zone Middle{-30.0f, 30.0f};
constexpr Zone UserHalf{-55.0f, 0.0f};
constexpr Zone OwnEnd{28.0f, Anywhere};

template <class T>
using PerRole = std::array<T, 3>;

// What differs between the roles, one column a role: striker, midfielder, defender.
struct RoleTable {
    // The role's own list is every object with this tag.
    PerRole<const char*> roleTag;
    // Taken in this order; a player set up after every slot of its role is taken keeps offsets 0.
    PerRole<std::span<const SlotOffsets>> slots;
    // Speed factors of moveSpeed: the support run, and the chase and dribble.
    PerRole<float> supportFactor;
    PerRole<float> chaseFactor;
    PerRole<Zone> supportZone;
    PerRole<Zone> chaseZone;
    // The hold and press phases of the chase end once their time exceeds these.
    PerRole<eng::Duration> holdSeconds;
    PerRole<eng::Duration> pressSeconds;
    // A marking spot lies this far from the ball along x.
    PerRole<float> markDistance;
    // While waiting for a pass, the chase still runs for a ball closer than this.
    PerRole<float> waitingChaseDistance;
    // A held ball is chased only from closer than this.
    PerRole<float> chaseHeldWithin;
    // A holder deeper than this (x below it) shoots; the defender clears from nearer the halfway
    // line than its line.
    PerRole<float> shootingLine;
    PerRole<float> passImpulse;
    PerRole<float> shotLift;
    PerRole<float> shotImpulse;
    // Who has the ball moves the support and marking spots, and a ball the team holds is not
    // chased. Without it support always stands xOffset on the ball's +x side, and marking
    // markDistance on it.
    PerRole<bool> readsPossession;
    // Chase, support and dribble wait for play to be open; without it, at a stoppage their
    // targets become home.
    PerRole<bool> movesFollowPlay;
    // The pass and the shot wait for play to be open. The midfielder's do not: the ball leaves
    // every outfield holder at a stoppage anyway.
    PerRole<bool> passFollowsPlay;
    PerRole<bool> shotFollowsPlay;
    // A holder also shoots once timeToPass has run out, wherever it stands.
    PerRole<bool> shootsWhenHoldEnds;
    // A tackle clip on the player stops its runs, and a tackle or shot clip is left to finish.
    PerRole<bool> clipsPlayOut;
    // The receiver is chosen before the wind-up (none: no pass at all) rather than after it,
    // from where everyone stands then (none: the wind-up was for nothing).
    PerRole<bool> receiverBeforeWindUp;
    PerRole<bool> passSound;
    // A shot started while the ball is already struck does nothing.
    PerRole<bool> leavesKickedBall;
    // One log line a frame with timeToPass while holding the ball.
    PerRole<bool> logsHoldTime;
    PerRole<Aim> chaseAim;
    PerRole<Aim> dribbleAim;
    // Kept set on the walking-backwards clip during a chase (the clip itself never plays).
    PerRole<std::optional<float>> backwardsClipSpeed;
};

constexpr RoleTable Table{
    .roleTag = {tags::AIStriker, tags::AIMidfielder, tags::AIDefender},
    .slots = {FourSlots, FourSlots, DefenderSlots},
    .supportFactor = {0.7f, 0.7f, 0.65f},
    .chaseFactor = {0.65f, 0.65f, 0.65f},
    .supportZone = {Middle, Middle, OwnEnd},
    .chaseZone = {UserHalf, Middle, OwnEnd},
    .holdSeconds = {eng::Duration{3.0}, eng::Duration{3.0}, eng::Duration{4.0}},
    .pressSeconds = {eng::Duration{4.0}, eng::Duration{4.0}, eng::Duration{5.0}},
    .markDistance = {10.0f, 10.0f, 5.0f},
    .waitingChaseDistance = {5.0f, 5.0f, 60.0f},
    .chaseHeldWithin = {Anywhere, Anywhere, 50.0f},
    .shootingLine = {-43.0f, -32.0f, 30.0f},
    .passImpulse = {250.0f, 300.0f, 300.0f},
    .shotLift = {5.0f, 20.0f, 40.0f},
    .shotImpulse = {150.0f, 150.0f, 1500.0f},
    .readsPossession = {true, true, false},
    .movesFollowPlay = {true, true, false},
    .passFollowsPlay = {true, false, false},
    .shotFollowsPlay = {true, false, true},
    .shootsWhenHoldEnds = {false, false, true},
    .clipsPlayOut = {true, false, false},
    .receiverBeforeWindUp = {true, false, false},
    .passSound = {true, true, false},
    .leavesKickedBall = {false, false, true},
    .logsHoldTime = {false, false, true},
    .chaseAim = {Aim::LookOrIdentity, Aim::LookOrStay, Aim::Flat},
    .dribbleAim = {Aim::Flat, Aim::LookOrIdentity, Aim::Flat},
    .backwardsClipSpeed = {std::nullopt, std::nullopt, 2.0f},
};

// The shortest decimal text that reads back as the same float.
std::string FloatText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

eng::Quat Aimed(Aim aim, const Vec3& from, const Vec3& to, const eng::Quat& current) {
    switch (aim) {
        case Aim::Flat: return Heading(from, to);
        case Aim::LookOrIdentity: return LookOr(from, to, eng::Quat::Identity());
        case Aim::LookOrStay: return LookOr(from, to, current);
    }
    return current;
}
}  // namespace

AiRole::AiRole(Role role, std::vector<eng::Ref<eng::GameObject>>& roleList, std::initializer_list<bool*> slotFree)
    : column_(static_cast<size_t>(role)), roleList_(&roleList), slotFree_(slotFree) {
    assert(slotFree_.size() == Table.slots[column_].size());
}

void AiRole::WaitForPass() { waitForPass = PassWait; }

eng::Animation* AiRole::Anim() const { return anim_.Get(*this); }

float AiRole::BallDistance() const { return eng::Distance(FootBall->transform.Position(), GetTransform().Position()); }

bool AiRole::HasTheBall() const { return Holds(FootBallScript.Get(), Owner()); }

bool AiRole::TeamHasTheBall() const { return HolderSharesName(FootBallScript.Get(), Owner()); }

eng::GameObject* AiRole::ControllablePlayer() const {
    eng::GameObject& self = Owner();
    if (!FootBall) return &self;
    const BallScript* ball = FootBallScript.Get();
    return controllable_.Get(ball ? ball->ownerPlayer.Get() : nullptr, [&] {
        return Controllable(self, *roleList_, FootBall->transform.Position(), HasTheBall());
    });
}

bool AiRole::OpponentNearBy() const { return AnyWithin(GetTransform().Position(), opponents, OpponentNearDistance); }

bool AiRole::PlayOpen() const { return !Table.movesFollowPlay[column_] || GameManager::SharedObject().IsGameReady; }

bool AiRole::ChasesHeldBall() const {
    return (!Table.readsPossession[column_] || !TeamHasTheBall()) && PlayOpen() &&
           BallDistance() < Table.chaseHeldWithin[column_];
}

bool AiRole::ReadsTeamBall() const { return Table.readsPossession[column_] && TeamHasTheBall(); }

bool AiRole::HaltedByTackle() const { return Table.clipsPlayOut[column_] && Playing(Anim(), clips::Tackle); }

void AiRole::PlayMoveClip() {
    eng::Animation* anim = Anim();
    if (Table.clipsPlayOut[column_] && (Playing(anim, clips::Shot) || Playing(anim, clips::Tackle))) return;
    // Otherwise every call picks the clip afresh, which cuts a pass or shot clip short.
    Play(anim, isMoving ? clips::Run : clips::Idle);
}

void AiRole::TakeSlot() {
    const std::span<const SlotOffsets> offsets = Table.slots[column_];
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (!*slotFree_[i]) continue;
        zOffset = offsets[i].zOffset;
        xOffset = offsets[i].xOffset;
        *slotFree_[i] = false;
        return;
    }
}

void AiRole::OnFirstFrame() {
    InitialPosition = targetPosition = GetTransform().Position();
    eng::World& world = Owner().GetWorld();
    FootBall = world.FindWithTag(tags::Ball);
    FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    TakeSlot();
    *roleList_ = FindTeam(world, Table.roleTag[column_]);
    opponents = FindTeam(world, tags::Player);
}

void AiRole::OnRestart() { StandForRestart(GetTransform(), FootBall->transform.Position(), Anim()); }

eng::GameObject* AiRole::PickReceiver() const {
    float best = -1;
    return FarthestAhead(Owner(), *roleList_, best, nullptr);
}

void AiRole::OnFrame() {
    if (!FootBall || !FootBallScript) return;
    const auto keep = controllable_.Keep();
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();

    // 1. A throw-in or corner.
    if (RestartPending()) {
        OnRestart();
        return;
    }

    // 2. Pick up a loose ball; the ball decides whether it is free to take.
    if (BallDistance() < TouchDistance && manager.IsGameReady) FootBallScript->SetOwnerIfPossible(&Owner());

    // 3.
    isMoving = false;

    // 4. Chase, unless waiting for a pass that is still farther than the waiting distance. (Each
    //    test below asks whether this player holds the ball before whether it is controllable:
    //    both only read, the first is cheap, and a holder is always its own controllable player,
    //    so asking the second after a move is left to those it can still change anything for.)
    if ((waitForPass <= eng::Duration{} || BallDistance() < Table.waitingChaseDistance[column_]) && !HasTheBall() &&
        IsControllable() && (!FootBallScript->ownerPlayer || ChasesHeldBall()))
        MoveTowardsTheBall();

    // 5. Support.
    if (waitForPass <= eng::Duration{} && !HasTheBall() && !IsControllable() && PlayOpen()) MoveForward();

    // 6. Dribble.
    if (HasTheBall() && IsControllable() && PlayOpen()) MoveForGoal();

    // 7. Idle.
    if (!isMoving && !Playing(anim, clips::Idle) && !Playing(anim, clips::Shot) && !Playing(anim, clips::Pass) &&
        !Playing(anim, clips::Tackle))
        Play(anim, clips::Idle);

    // 8. Tackle. The loser's clip and the hold time happen even when the ball refuses the take-over.
    if (BallDistance() < TouchDistance && !HasTheBall() && IsControllable() && !Playing(anim, clips::Tackle) &&
        manager.IsGameReady) {
        if (eng::GameObject* holder = FootBallScript->ownerPlayer.Get())
            Play(holder->GetComponent<eng::Animation>(), clips::Tackle);
        FootBallScript->SetOwner(&Owner());
        timeToPass = TackleHold;
    }

    // 9. Timers.
    timeToPass -= Time::Delta();
    waitForPass -= Time::Delta();

    const bool holding = HasTheBall() && IsControllable();
    if (holding && Table.logsHoldTime[column_]) eng::Log::Write("time: " + FloatText(timeToPass.Seconds()));

    // 10. Release: a pass when pressed, else a shot from beyond the shooting line. Nothing stops a
    //     new sequence from starting on every frame of a wind-up, so several strikes may follow
    //     one another; the ball's speed cap bounds them.
    const bool passOpen = !Table.passFollowsPlay[column_] || manager.IsGameReady;
    const bool shotOpen = !Table.shotFollowsPlay[column_] || manager.IsGameReady;
    const bool holdOver = timeToPass < eng::Duration{};
    if (holding && OpponentNearBy() && holdOver && passOpen) {
        StartSequence(MakeAPass());
    } else if (holding && shotOpen &&
               (t.Position().x < Table.shootingLine[column_] || (Table.shootsWhenHoldEnds[column_] && holdOver))) {
        if (goal) t.SetRotation(LookOr(t.Position(), goal->transform.Position(), t.Rotation()));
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
    if (Table.supportZone[column_].Holds(ball.x)) {
        // Reading possession, slots 1 and 2 run ahead of the ball while the team has it and drop
        // behind it otherwise; slots 3 and 4 do the opposite.
        float x = ReadsTeamBall() ? ball.x - static_cast<float>(xOffset) : ball.x + static_cast<float>(xOffset);
        targetPosition = {x, 0, SupportZ(ball.z, zOffset)};
    } else {
        targetPosition = InitialPosition;
    }
    if (!manager.IsGameReady) targetPosition = InitialPosition;
    targetPosition.y = t.Position().y;

    const eng::Quat goalRotation = LookOr(t.Position(), targetPosition, t.Rotation());
    if (eng::Distance(targetPosition, t.Position()) > SupportArrive && !HaltedByTackle()) {
        isMoving = true;
        if (Time::Stamp() - lastTime > TurnInterval) {
            TurnStep(t, goalRotation);
            lastTime = Time::Stamp();
        }
        RunForward(t, Table.supportFactor[column_], moveSpeed);
    } else {
        isMoving = false;
        TurnStep(t, Heading(t.Position(), ball));
    }
    PlayMoveClip();
}

void AiRole::MoveTowardsTheBall() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (Playing(anim, clips::Shot) || Playing(anim, clips::Pass)) return;

    isMoving = true;
    const Vec3 ball = FootBall->transform.Position();
    targetPosition = ball;

    if (Table.chaseZone[column_].Holds(ball.x)) {
        const float mark = Table.markDistance[column_];
        auto marking = [&] {
            return ReadsTeamBall() ? Vec3{ball.x - mark, 0, ball.z + static_cast<float>(zOffset / 2)}
                                   : Vec3{ball.x + mark, 0, ball.z};
        };
        // Hold: stand off a held ball. Press: go for it unless the team has it.
        auto hold = [&] { targetPosition = FootBallScript->ownerPlayer ? marking() : ball; };
        auto press = [&] { targetPosition = ReadsTeamBall() ? marking() : ball; };
        AttackTime += Time::Delta();
        if (!Attack) {
            if (AttackTime > Table.holdSeconds[column_]) {
                Attack = true;
                AttackTime = {};
                press();
            } else {
                hold();
            }
        } else {
            if (AttackTime > Table.pressSeconds[column_]) {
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

    const eng::Quat goalRotation = Aimed(Table.chaseAim[column_], t.Position(), targetPosition, t.Rotation());
    if (Time::Stamp() - lastTime > TurnInterval) {
        TurnStep(t, goalRotation);
        lastTime = Time::Stamp();
    }
    if (eng::Distance(targetPosition, t.Position()) > ChaseArrive && !HaltedByTackle()) {
        RunForward(t, Table.chaseFactor[column_], moveSpeed);
    } else {
        isMoving = false;
        TurnStep(t, Heading(t.Position(), ball));
    }

    if (Table.backwardsClipSpeed[column_] && anim)
        if (eng::AnimationState* back = anim->State(clips::Backwards)) back->speed = *Table.backwardsClipSpeed[column_];
    PlayMoveClip();
}

void AiRole::MoveForGoal() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    eng::Animation* anim = Anim();
    if (Playing(anim, clips::Shot) || Playing(anim, clips::Pass)) return;

    isMoving = true;
    Play(anim, clips::Run);
    const Vec3 at = t.Position();
    if (goal) targetPosition = {goal->transform.Position().x, at.y, goal->transform.Position().z};
    if (!manager.IsGameReady) targetPosition = {InitialPosition.x, at.y, InitialPosition.z};
    // Without a goal to run at (a scene without one), the holder stands where it is.
    if (!goal && manager.IsGameReady) return;

    // The dribble turns every frame, not once per 0.3 s.
    TurnStep(t, Aimed(Table.dribbleAim[column_], at, targetPosition, t.Rotation()));
    if (eng::Distance(targetPosition, at) > DribbleArrive && !HaltedByTackle())
        RunForward(t, Table.chaseFactor[column_], moveSpeed);
}

eng::Sequence AiRole::MakeAPass() {
    eng::Ref<eng::GameObject> receiver;
    if (Table.receiverBeforeWindUp[column_]) {
        receiver = PickReceiver();
        if (!receiver) co_return;
    }
    Play(Anim(), clips::Pass);
    co_await eng::WaitSeconds{WindUp};
    if (!Table.receiverBeforeWindUp[column_]) {
        receiver = PickReceiver();
        if (!receiver) co_return;
    }

    // The strike does not look at who holds the ball by now: an overlapping sequence strikes it
    // again wherever it is.
    if (!FootBall || !FootBallScript) co_return;
    FootBallScript->SetFree();
    if (Table.passSound[column_]) AudioManager::PlayKickSound();
    eng::Transform& t = GetTransform();
    // A receiver chosen before the wind-up may be gone by now; the ball then leaves straight ahead.
    if (receiver) t.SetRotation(Heading(t.Position(), receiver->transform.Position()));
    StrikeBall(*FootBall, t, PassLiftPerProgress * progress, Table.passImpulse[column_]);
    progress = 0;
}

eng::Sequence AiRole::KickTheBall() {
    // Every shot started during one wind-up sees the ball unkicked, so overlapping shots all
    // strike even where a struck ball is left alone.
    if (Table.leavesKickedBall[column_] && FootBallScript && FootBallScript->isKicked) {
        co_await eng::WaitFrame{};
        co_return;
    }
    Play(Anim(), clips::Shot);
    co_await eng::WaitSeconds{WindUp};

    if (!FootBall || !FootBallScript) co_return;
    AudioManager::PlayKickSound();
    FootBallScript->SetFree();
    FootBallScript->isKicked = true;
    StrikeBall(*FootBall, GetTransform(), Table.shotLift[column_], Table.shotImpulse[column_]);
}

void AiRole::Describe(eng::TypeBuilder<AiRole> type) {
    type.Field("goal", &AiRole::goal)
        .Field("FirstHalf", &AiRole::FirstHalf)
        .Operation("WaitForPass", &AiRole::WaitForPass);
}

}  // namespace game
