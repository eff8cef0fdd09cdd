// The match report: watches a running match frame by frame, from outside the rules, and sums up
// possession, passes, shots, tackles and goal-line crossings per side, plus the signs of a broken
// match (players that never move, players crowding the ball, a ball nobody fetches, a side that
// never gets near goal), and any object of any scene whose position is not a number or has left
// the world. It survives scene loads (the second half, and a whole game's menus and matches: it
// holds every object by a checked reference and counts play only while a match is on), and reads
// only what a spectator could see, plus who holds the ball.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "tools/report/HalfWatch.h"
#include "tools/report/KeeperWatch.h"
#include "tools/report/PositionWatch.h"
#include "tools/report/StoppageWatch.h"

namespace eng {
class Engine;
}
namespace game {
class BallScript;
}

class MatchReport {
public:
    enum class Side { User, Computer, None };

    struct SideFigures {
        // Seconds of open play with the ball at this side's feet, and how many times one of its
        // players came to hold it (possession / spells is how long a player keeps the ball).
        float possession = 0;
        int spells = 0;
        // Releases in open play that were not shots; and those the same side picked up next.
        int passes = 0;
        int passesCompleted = 0;
        // Releases that marked the ball as kicked: shots, and the defenders' clearances. The kicker
        // is whoever winds up a kick next to the ball, which need not be its holder: a wind-up
        // started before a tackle still strikes the ball at the tackler's feet.
        int shots = 0;
        int clearances = 0;
        // The ball taken straight from a holder of the other side.
        int tackles = 0;
        // The ball taken straight from a holder of the same side (team-mates tackling each other).
        int takeOversFromTeamMates = 0;
        // The ball over the other side's goal line: between the posts and under the bar, or wide.
        int overGoalLineInside = 0;
        int overGoalLineWide = 0;
        // The ball over a touchline, this side having touched it last.
        int overTouchline = 0;
        // The closest this side carried the ball to the other side's goal line (units).
        float closestCarry = 110;
        // Seconds with this side holding the ball in its attacking third.
        float attackingThird = 0;
        // Share of open play with two players of this side within 1 of each other, and the pair
        // that stood like that the longest.
        float stackedShare = 0;
        std::string stackedPair;
        float stackedPairSeconds = 0;
        // The fastest the ball travelled within 1 s of each pass, shot and clearance, on average:
        // the strikes of overlapping wind-ups add up, so this shows what a kick really does.
        float passSpeed = 0;
        float shotSpeed = 0;
        float clearanceSpeed = 0;
    };

    struct PlayerFigures {
        std::string name;
        std::string tag;
        float distance = 0;
        // The longest spell of open play in which the player stayed within 0.5 of one spot.
        float longestStill = 0;
    };

    struct Figures {
        float seconds = 0;
        float openPlay = 0;
        // Open play with nobody holding the ball; and the longest such spell.
        float freeBall = 0;
        float longestFreeBall = 0;
        // Open play ended (a stoppage began) and began again.
        int stoppages = 0;
        int restarts = 0;
        SideFigures user, computer;
        // Average number of the computer's and of the user's players within 4 of the ball, and
        // the share of open play with 4 or more of one side that close.
        float computerNearBall = 0;
        float userNearBall = 0;
        float crowdedShare = 0;
        std::vector<PlayerFigures> players;
        // Throw-ins, corners, the longest stoppage and the ball out of the stadium.
        StoppageWatch::Figures lines;
        // Goals, the keepers' catches and saves, and goal kicks, by side.
        KeeperWatch::Figures keepers;
        // Each half the match got to, in order: its open play, and its clock and score at its end.
        std::vector<HalfWatch::Half> halves;
        // Objects whose position was not a number or outside the world, in any scene.
        PositionWatch::Figures positions;
        // One line for everything that looks broken.
        std::vector<std::string> warnings;
    };

    explicit MatchReport(eng::Engine& engine);
    MatchReport(const MatchReport&) = delete;
    MatchReport& operator=(const MatchReport&) = delete;

    // After each frame: one sample of the pitch as the frame left it.
    void AfterFrame();

    Figures Summary() const;
    // The summary as text, and one "report:" line of key=value pairs for scripts.
    void Print(std::FILE* out) const;

private:
    struct Stack {
        std::string a, b;
        Side side = Side::None;
        float seconds = 0;
    };
    struct Tracked {
        eng::Ref<eng::GameObject> object;
        PlayerFigures figures;
        Side side = Side::None;
        eng::Vec3 last;
        eng::Vec3 stillAnchor;
        float stillSince = 0;
    };

    static Side SideOf(const eng::GameObject* o);
    // The player winding up a kick ("tiro" or "pase") nearest the ball, else `holder`.
    const eng::GameObject* Kicker(const eng::GameObject* holder, const eng::Vec3& ball) const;
    SideFigures& Of(Side side);
    // Finds the ball and the players again after a scene load.
    void Refresh();
    void SampleBall(game::BallScript& ball, const eng::Vec3& at, bool open, float dt, float now);
    void SamplePlayers(const eng::Vec3& ball, bool open, float dt);

    eng::Engine& engine_;
    eng::Ref<eng::GameObject> ball_;
    StoppageWatch stoppages_;
    KeeperWatch keepers_;
    HalfWatch halves_;
    PositionWatch positions_;
    std::vector<Tracked> tracked_;
    Figures figures_;
    int crowdedFrames_ = 0;
    int stackedFrames_[2] = {0, 0};
    std::vector<Stack> stacks_;
    int openFrames_ = 0;
    double computerNearSum_ = 0;
    double userNearSum_ = 0;

    // Ball state carried from frame to frame.
    eng::Ref<eng::GameObject> lastHolder_;
    Side lastHolderSide_ = Side::None;
    bool hadHolder_ = false;
    bool wasOpen_ = false;
    bool wasInMatch_ = false;
    bool seenFrame_ = false;
    eng::Vec3 lastBall_;
    float freeSince_ = -1;
    // The side whose pass is on its way, if any.
    Side passing_ = Side::None;
    // The last release, while its speed is still being watched.
    enum class Kick { None, Pass, Shot, Clearance };
    Kick watching_ = Kick::None;
    Side watchingSide_ = Side::None;
    float watchUntil_ = 0;
    float watchPeak_ = 0;
    struct Sample {
        float time;
        eng::Vec3 at;
    };
    std::deque<Sample> trail_;
    // Sums and counts of the peak speeds, by side (user, computer) and kind (pass, shot,
    // clearance).
    double speedSum_[2][3] = {};
    int speedCount_[2][3] = {};
    void EndWatch();
    // A crossing counts once; the ball must come back well into the pitch before the next.
    bool armedUserLine_ = true;
    bool armedComputerLine_ = true;
    bool armedTouchline_ = true;
};
