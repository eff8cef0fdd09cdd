// Counting the restarts and timing the stoppages.
#include "tools/report/StoppageWatch.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/team/Player.h"
#include "game/team/PlayerPosition.h"

using namespace game;

namespace {

// A keeper taking a goal kick carries one of these switched on.
bool GoalKickRunning(eng::World& world) {
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
        for (const char* kick : {"PlayerGolieKick", "OpponentGolieKick"})
            if (const auto* b = dynamic_cast<const eng::Behaviour*>(o->GetComponentByName(kick)); b && b->Enabled())
                return true;
    }
    return false;
}

}  // namespace

bool StoppageWatch::UserTakerWalkingBack(eng::World& world) {
    // Without the user's turn there is no taker to wait for, and the scan of the world is spared.
    if (!PlayerPosition::PlayerTurn) return false;
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
        const auto* kickOff = o->GetComponent<PlayerPosition>();
        const eng::GameObject* taker = kickOff ? kickOff->InitialPositonTransform.Get() : nullptr;
        const auto* player = taker ? taker->GetComponent<Player>() : nullptr;
        if (player && eng::Distance(taker->transform.Position(), player->initialPosition) > TakerOnSpot) return true;
    }
    return false;
}

void StoppageWatch::Sample(eng::World& world, const eng::GameObject* ball, float now, float dt) {
    const GameManager& m = GameManager::SharedObject();
    // The order must match counts below, as the two are paired by index: a foul by the opponent
    // gives the user the throw-in.
    const bool flags[4] = {m.OpponentMadeFoul, m.PlayerMadeFoul, m.PlayerGotCornerKick, m.OpponentGotCornerKick};
    // A flag going up is one restart: the user throws after the computer's touch, and so on.
    int* counts[4] = {&figures_.userThrowIns, &figures_.computerThrowIns, &figures_.userCorners,
                      &figures_.computerCorners};
    for (int i = 0; i < 4; ++i) {
        // Only the step from down to up counts, so a flag held for 90 frames adds one.
        if (flags[i] && !flags_[i]) ++*counts[i];
        flags_[i] = flags[i];
    }

    // Half-time, full time and the screens between halves are breaks, not stoppages.
    const bool inMatch =
        InitGame::Instance && !InitGame::halfComplete && !InitGame::matchcomplete && !Player::noControls;
    const bool throwIn = flags[0] || flags[1];
    const bool corner = flags[2] || flags[3];
    const bool stopped = inMatch && (!m.IsGameReady || throwIn || corner);
    // The kind is fixed on the first stopped frame. A throw-in that runs into a corner with no
    // frame of play between stays one stoppage, named "throw-in".
    if (stopped && !wasStopped_) {
        stoppedFor_ = 0;
        waitedFor_ = 0;
        // The frame just ended belongs to the stoppage whole: with now at 12.5 and dt 0.5 it began
        // at 12.0 and has already lasted 0.5.
        stoppedSince_ = now - dt;
        stoppedKind_ = throwIn ? "throw-in" : corner ? "corner" : GoalKickRunning(world) ? "goal kick" : "kick-off";
    }
    if (stopped) {
        stoppedFor_ += dt;
        // Raised while the stoppage still runs, so Summary has nothing to close off.
        if (stoppedFor_ > figures_.longestStoppage) {
            figures_.longestStoppage = stoppedFor_;
            figures_.longestStoppageKind = stoppedKind_;
            figures_.longestStoppageAt = stoppedSince_;
        }
        // The world is searched only for a kick-off. The longest wait is kept apart from the
        // longest stoppage and may come from another spell: a 20 s kick-off with 15 s of walking
        // waits 5, so an 8 s throw-in beats it here.
        if (stoppedKind_ != "kick-off" || !UserTakerWalkingBack(world)) waitedFor_ += dt;
        if (waitedFor_ > figures_.longestWait) {
            figures_.longestWait = waitedFor_;
            figures_.longestWaitKind = stoppedKind_;
            figures_.longestWaitAt = stoppedSince_;
        }
    }
    wasStopped_ = stopped;

    if (ball) {
        const eng::Vec3 p = ball->transform.Position();
        // Height is tested only downwards, so a ball kicked high above the pitch is not outside.
        const bool outside = std::fabs(p.x) > StadiumHalfLength || std::fabs(p.z) > StadiumHalfWidth || p.y < Floor;
        // The count is compared before it is raised, so the place is stored on the first such
        // frame alone.
        if (outside && figures_.ballOutsideFrames++ == 0) figures_.firstOutside = p;
    }
}

StoppageWatch::Figures StoppageWatch::Summary() const { return figures_; }
