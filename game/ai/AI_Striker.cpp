// The computer striker's numbers: the chase zone in the user's half, the deepest shooting line,
// the softest pass and a low shot; only it lets a shot or tackle clip finish.
#include "game/ai/AI_Striker.h"

#include "game/core/Tags.h"

namespace {
// The slots in order, as (zOffset, xOffset).
constexpr AiRole::Slot Slots[] = {{&AI_Striker::Position1Available, 15, 5},
                                  {&AI_Striker::Position2Available, -15, 5},
                                  {&AI_Striker::Position3Available, -15, -5},
                                  {&AI_Striker::Position4Available, 15, -5}};

constexpr AiRole::Numbers Striker{
    .roleTag = tags::AIStriker,
    .slots = Slots,
    .supportFactor = 0.7f,
    .chaseFactor = 0.65f,
    .supportZone = {-30.0f, 30.0f},
    .chaseZone = {-55.0f, 0.0f},
    .holdSeconds = eng::Duration{3.0},
    .pressSeconds = eng::Duration{4.0},
    .markDistance = 10.0f,
    .waitingChaseDistance = 5.0f,
    .chaseHeldWithin = AiRole::Anywhere,
    .shootingLine = -43.0f,
    .passImpulse = 250.0f,
    .shotLift = 5.0f,
    .shotImpulse = 150.0f,
    .readsPossession = true,
    .movesFollowPlay = true,
    .passFollowsPlay = true,
    .shotFollowsPlay = true,
    .shootsWhenHoldEnds = false,
    .clipsPlayOut = true,
    .receiverBeforeWindUp = true,
    .passSound = true,
    .leavesKickedBall = false,
    .logsHoldTime = false,
    .chaseAim = AiRole::Aim::LookOrIdentity,
    .dribbleAim = AiRole::Aim::Flat,
    .backwardsClipSpeed = std::nullopt,
};
}  // namespace

bool AI_Striker::Position1Available = true;
bool AI_Striker::Position2Available = true;
bool AI_Striker::Position3Available = true;
bool AI_Striker::Position4Available = true;

AI_Striker::AI_Striker() : AiRole(Striker) {}
