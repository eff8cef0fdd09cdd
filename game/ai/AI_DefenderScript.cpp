// The computer defender's numbers: its own end as support and chase zone, the long chase, the
// silent pass and the high clearance; and its two lists of pass receivers.
#include "game/ai/AI_DefenderScript.h"

#include "engine/core/World.h"
#include "game/ai/AiSteering.h"
#include "game/core/Tags.h"

namespace {
// The slots in order, as (zOffset, xOffset): slots 1 and 2 stand on the own goal's side of the
// ball, slot 3 upfield of it.
constexpr AiRole::Slot Slots[] = {{&AI_DefenderScript::Position1Available, 5, 5},
                                  {&AI_DefenderScript::Position2Available, -5, 5},
                                  {&AI_DefenderScript::Position3Available, -5, -5}};

// The defenders' zone, for support and chase alike: the ball's x above 28.
constexpr AiRole::Zone OwnEnd{28.0f, AiRole::Anywhere};

constexpr AiRole::Numbers Defender{
    .roleTag = tags::AIDefender,
    .slots = Slots,
    .supportFactor = 0.65f,
    .chaseFactor = 0.65f,
    .supportZone = OwnEnd,
    .chaseZone = OwnEnd,
    .holdSeconds = eng::Duration{4.0},
    .pressSeconds = eng::Duration{5.0},
    // Holding off, the defender stands this far on its own goal's side of a held ball.
    .markDistance = 5.0f,
    .waitingChaseDistance = 60.0f,
    .chaseHeldWithin = 50.0f,
    // A holder nearer the halfway line than this clears at once.
    .shootingLine = 30.0f,
    .passImpulse = 300.0f,
    .shotLift = 40.0f,
    .shotImpulse = 1500.0f,
    // Whoever has the ball, and whatever the match state: at a stoppage the defender's targets
    // become its home.
    .readsPossession = false,
    .movesFollowPlay = false,
    .passFollowsPlay = false,
    .shotFollowsPlay = true,
    .shootsWhenHoldEnds = true,
    .clipsPlayOut = false,
    .receiverBeforeWindUp = false,
    .passSound = false,
    .leavesKickedBall = true,
    .logsHoldTime = true,
    .chaseAim = AiRole::Aim::Flat,
    .dribbleAim = AiRole::Aim::Flat,
    .backwardsClipSpeed = 2.0f,
};
}  // namespace

bool AI_DefenderScript::Position1Available = true;
bool AI_DefenderScript::Position2Available = true;
bool AI_DefenderScript::Position3Available = true;

AI_DefenderScript::AI_DefenderScript() : AiRole(Defender) {}

void AI_DefenderScript::OnFirstFrame() {
    AiRole::OnFirstFrame();
    midfielders = ai::FindTeam(Owner().GetWorld(), tags::AIMidfielder);
}

eng::GameObject* AI_DefenderScript::PickReceiver() const {
    float best = -1;
    eng::GameObject* receiver = ai::FarthestAhead(Owner(), defenders, best, nullptr);
    return ai::FarthestAhead(Owner(), midfielders, best, receiver);
}
