// Counting goals, catches, saves and goal kicks.
#include "tools/report/KeeperWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"

using namespace game;

namespace {
// Compared with the absolute x of the ball, so one value serves both ends: a shot at x = 56 or x =
// -56 is over.
constexpr float GoalLine = 55.0f;
}

void KeeperWatch::FindKeepers(eng::World& world) {
    // The world is searched only while a slot is empty; the first component found decides the
    // keeper.
    if (!keepers_[0])
        if (auto k = world.FindAllComponents<PlayerGolie>(); !k.empty()) keepers_[0] = &k.front()->Owner();
    if (!keepers_[1])
        if (auto k = world.FindAllComponents<OpponentGolie>(); !k.empty()) keepers_[1] = &k.front()->Owner();
}

void KeeperWatch::Sample(eng::World& world, const eng::GameObject* ball, float now, float dt) {
    FindKeepers(world);
    const GameManager& m = GameManager::SharedObject();

    // Goals: the score only ever climbs within a match.
    const int score[2] = {m.playerTeamGoals, m.opponentTeamGoals};
    for (int i = 0; i < 2; ++i) {
        // Only a rise counts. When a new match takes the score from 2 to 0 nothing is added, but
        // the baseline drops too, so the next goal counts as 1.
        if (score[i] > lastGoals_[i]) (i == 0 ? figures_.user : figures_.computer).goals += score[i] - lastGoals_[i];
        lastGoals_[i] = score[i];
    }

    // Goal kicks: each time a keeper's goal kick is switched on.
    for (int i = 0; i < 2; ++i) {
        const eng::GameObject* k = keepers_[i].Get();
        const eng::Behaviour* kick = nullptr;
        if (k)
            kick = i == 0 ? static_cast<const eng::Behaviour*>(k->GetComponent<PlayerGolieKick>())
                          : k->GetComponent<OpponentGolieKick>();
        const bool on = kick && kick->Enabled();
        // Counts the switch from off to on, so a kick lasting many frames is one.
        if (on && !kicking_[i]) ++(i == 0 ? figures_.user : figures_.computer).goalKicks;
        kicking_[i] = on;
    }

    const BallScript* script = ball ? ball->GetComponent<BallScript>() : nullptr;
    if (!script) {
        // Without this, the next speed would be measured from a stale position.
        seen_ = false;
        return;
    }
    const eng::Vec3 at = ball->transform.Position();
    const eng::GameObject* holder = script->ownerPlayer.Get();

    // A shot starts when the ball is marked as kicked: aimed at the goal of the side that did not
    // touch it last.
    if (script->isKicked && !wasKicked_) {
        // A new kick replaces any shot still being followed.
        shotEnd_ = script->lastOwnerTag == tags::Player ? 1.0f : -1.0f;
        shotAt_ = now;
        shotSpeed_ = 0;
        nearKeeper_ = false;
    }
    wasKicked_ = script->isKicked;

    // Catches: a hand newly holding the ball.
    if (holder && holder->tag == tags::Hand && holder != lastHolder_.Get()) {
        const float end = holder->transform.Position().x < 0 ? -1.0f : 1.0f;
        ++Of(end).catches;
        // Ending the shot here keeps the parry test below from counting the same save twice.
        if (shotEnd_ == end) {
            ++Of(end).saves;
            EndShot();
        }
    }
    lastHolder_ = holder;

    if (shotEnd_ != 0 && seen_ && dt > 0) {
        // Multiplying by the end makes speed toward the goal positive at both ends: from x = -40
        // to -40.5 in 0.02 s is -25, times -1 gives 25.
        const float toward = (at.x - lastBall_.x) / dt * shotEnd_;
        const eng::GameObject* keeper = keepers_[shotEnd_ < 0 ? 0 : 1].Get();
        if (keeper) {
            const eng::Vec3 k = keeper->transform.Position();
            const float reach = std::hypot(at.x - k.x, at.z - k.z);
            if (reach < ParryReach) nearKeeper_ = true;
        }
        // The peak speed is frozen once the ball is within reach: after a peak of 20, anything
        // under 6 is a save. A shot struck already within reach has no peak, so only a catch can
        // save it.
        if (nearKeeper_ && shotSpeed_ > 1 && (toward < 0 || toward < SlowedShare * shotSpeed_)) {
            ++Of(shotEnd_).saves;
            EndShot();
        } else if (!nearKeeper_) {
            shotSpeed_ = std::max(shotSpeed_, toward);
        }
    }
    // Comes after the save test, so a parry in the frame that ends the shot still counts.
    if (shotEnd_ != 0 &&
        ((holder && holder->tag != tags::Hand) || std::fabs(at.x) > GoalLine || now - shotAt_ > ShotSeconds))
        EndShot();
    lastBall_ = at;
    seen_ = true;
}
