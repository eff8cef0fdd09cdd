// Following the halves of a match.
#include "tools/report/HalfWatch.h"

#include "game/core/GameManager.h"
#include "game/core/InitGame.h"

void HalfWatch::Sample(bool open, float dt) {
    InitGame* controller = InitGame::Instance.Get();
    // Between the halves (the kick-off screen) and after the match there is none.
    if (!controller) return;
    const GameManager& manager = GameManager::SharedObject();
    if (controller != controller_.Get()) {
        controller_ = controller;
        halves_.push_back({});
        halves_.back().firstHalf = manager.IsFirstHalf;
    }
    Half& half = halves_.back();
    if (half.ended) return;
    if (open) half.openPlay += dt;
    half.clock = manager.GameTime;
    half.userGoals = manager.playerTeamGoals;
    half.computerGoals = manager.opponentTeamGoals;
    half.ended = InitGame::halfComplete || InitGame::matchcomplete;
}
