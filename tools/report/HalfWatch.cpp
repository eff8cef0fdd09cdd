// Following the halves of a match.
#include "tools/report/HalfWatch.h"

#include "game/core/GameManager.h"
#include "game/core/InitGame.h"

using namespace game;

void HalfWatch::Read(Half& half) {
    const GameManager& manager = GameManager::SharedObject();
    half.clock = manager.GameTime;
    half.userGoals = manager.playerTeamGoals;
    half.computerGoals = manager.opponentTeamGoals;
    half.ended = InitGame::halfComplete || InitGame::matchcomplete;
}

void HalfWatch::Sample(bool open, float dt) {
    InitGame* controller = InitGame::Instance.Get();
    // Between the halves (the kick-off screen) and after the match there is none. The frame that
    // ended a half may also have left its scene: the shared state still holds how it ended.
    if (!controller) {
        if (watching_ && !halves_.back().ended) Read(halves_.back());
        watching_ = false;
        return;
    }
    const GameManager& manager = GameManager::SharedObject();
    if (controller != controller_.Get()) {
        controller_ = controller;
        halves_.push_back({});
        halves_.back().firstHalf = manager.IsFirstHalf;
        halves_.back().oneGoal = manager.OneGoalMatch;
        watching_ = true;
    }
    Half& half = halves_.back();
    if (half.ended) return;
    if (open) half.openPlay += dt;
    Read(half);
}
