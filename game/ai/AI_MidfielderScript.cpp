// The computer midfielder's numbers, with the zones across the middle, a harder pass and a higher
// shot, and its hand-over to the throw-in and corner components.
#include "game/ai/AI_MidfielderScript.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace {
// The same offsets as the strikers' slots, as (zOffset, xOffset).
constexpr AiRole::Slot Slots[] = {{&AI_MidfielderScript::Position1Available, 15, 5},
                                  {&AI_MidfielderScript::Position2Available, -15, 5},
                                  {&AI_MidfielderScript::Position3Available, -15, -5},
                                  {&AI_MidfielderScript::Position4Available, 15, -5}};

// Both the support zone and the chase zone span -30 < x < 30.
constexpr AiRole::Zone Middle{-30.0f, 30.0f};

constexpr AiRole::Numbers Midfielder{
    .roleTag = tags::AIMidfielder,
    .slots = Slots,
    .supportFactor = 0.7f,
    .chaseFactor = 0.65f,
    .supportZone = Middle,
    .chaseZone = Middle,
    .holdSeconds = eng::Duration{3.0},
    .pressSeconds = eng::Duration{4.0},
    .markDistance = 10.0f,
    .waitingChaseDistance = 5.0f,
    .chaseHeldWithin = AiRole::Anywhere,
    // Well short of the striker's line.
    .shootingLine = -32.0f,
    .passImpulse = 300.0f,
    .shotLift = 20.0f,
    .shotImpulse = 150.0f,
    .readsPossession = true,
    .movesFollowPlay = true,
    // The release does not look at the match state: the ball leaves every outfield holder at a
    // stoppage anyway.
    .passFollowsPlay = false,
    .shotFollowsPlay = false,
    .shootsWhenHoldEnds = false,
    .clipsPlayOut = false,
    // The wind-up comes first and the receiver is chosen after it, from where everyone stands then.
    .receiverBeforeWindUp = false,
    .passSound = true,
    .leavesKickedBall = false,
    .logsHoldTime = false,
    .chaseAim = AiRole::Aim::LookOrStay,
    // A full look at a point at the midfielder's own height.
    .dribbleAim = AiRole::Aim::LookOrIdentity,
    .backwardsClipSpeed = std::nullopt,
};
}  // namespace

bool AI_MidfielderScript::Position1Available = true;
bool AI_MidfielderScript::Position2Available = true;
bool AI_MidfielderScript::Position3Available = true;
bool AI_MidfielderScript::Position4Available = true;

AI_MidfielderScript::AI_MidfielderScript() : AiRole(Midfielder) {}

void AI_MidfielderScript::HandOver(const char* handler) {
    SetEnabled(false);
    // Until the restarts exist on the object this only switches the midfielder off.
    if (auto* b = dynamic_cast<eng::Behaviour*>(Owner().GetComponentByName(handler))) b->SetEnabled(true);
}

void AI_MidfielderScript::OnRestart() {
    // A throw-in comes before a corner.
    const GameManager& manager = GameManager::SharedObject();
    HandOver(manager.OpponentMadeFoul || manager.PlayerMadeFoul ? ThrowInHandler : CornerHandler);
}
