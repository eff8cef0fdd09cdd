// The shared match state: one plain object, made on first use and kept for the whole run, that
// carries the mode, the teams and the score from screen to screen and between the components of
// the match scene.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/math/Vec3.h"

namespace game {

class GameManager {
public:
    // The single instance, made with the initial values below on the first call.
    static GameManager& SharedObject();

    bool ShowHalfTimeDialog = false;
    bool ShowMatchEndDialog = false;
    // The clock of the current half, in match seconds.
    int GameTime = 0;
    std::string playerTeamName = "PlayerTeam";
    std::string playerTeamShortName = "PTM";
    std::string opponentTeamName = "OpponentTeam";
    std::string opponentTeamShortName = "OTM";
    eng::TextureRef playerTeamFlag;
    eng::TextureRef opponentTeamFlag;
    eng::SpriteRef PlayerTeamFlagSprite;
    eng::SpriteRef OpponentTeamFlagSprite;
    eng::TextureRef playerTeamTexture;
    eng::TextureRef opponentTeamTexture;
    eng::TextureRef playerTeamHDTexture;
    eng::TextureRef opponentTeamHDTexture;
    int playerTeamGoals = 0;
    int opponentTeamGoals = 0;
    // The one switch between open play and a stoppage.
    bool IsGameReady = true;
    bool IsFirstHalf = true;
    // Throw-in flags: the ball went over a touchline, last touched by that side.
    bool OpponentMadeFoul = false;
    bool PlayerMadeFoul = false;
    // Corner flags.
    bool OpponentGotCornerKick = false;
    bool PlayerGotCornerKick = false;
    bool PlayerMissedGoal = false;
    bool OpponentMissedGoal = false;
    // Where the pending throw-in or corner is taken.
    eng::Vec3 foulPosition;
    // Not a cup match (a quick or a single match).
    bool isQuickMatch = false;
    // The first goal ends the match; the clock never ends a half.
    bool OneGoalMatch = false;
    // In the cup: the team index (0..31) of the current opponent.
    int CurrentMatch = 0;

private:
    GameManager() = default;
    static GameManager* sharedObject;
};

}  // namespace game
