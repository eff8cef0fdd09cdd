// The cup's bracket screen: draws a new cup for the user's team or restores the one in progress,
// shows the seven opponents' flags as far as the cup has come, and hands the next opponent to the
// kick-off screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class MatchesSceneController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MatchesSceneController> type);
    // Kept from the scene; not read.
    std::vector<std::string> Flags;
    // Flag images in team-list order; filled from the team list when the scene gives none.
    std::vector<std::string> FlagImgs;
    // The bracket's flag objects (each with an image), one per cup match in bracket order.
    eng::Ref<eng::GameObject> flag1, flag2, flag3, flag4, flag5, flag6, flag7;
    // The opponent of each cup match; -1 while a draw has not reached that match.
    int match1TeamIndex = -1, match2TeamIndex = -1, match3TeamIndex = -1, match4TeamIndex = -1, match5TeamIndex = -1,
        match6TeamIndex = -1, match7TeamIndex = -1;
    // The user's group letter, "A" to "H", set when a new cup is drawn.
    std::string teamGroup;
    // Goals of each cup match, the user's (score1) and the opponent's (score2); -1 if not played.
    int match1score1 = 0, match2score1 = 0, match3score1 = 0, match4score1 = 0, match5score1 = 0, match6score1 = 0,
        match7score1 = 0;
    int match1score2 = 0, match2score2 = 0, match3score2 = 0, match4score2 = 0, match5score2 = 0, match6score2 = 0,
        match7score2 = 0;
    // The next match to play, 1 to 7, or 8 once all seven were won.
    int matchNumber = 1;

    // A cup is in progress: the saved "HasPendingCup" is 1.
    static bool HasPendingCup();
    // The opponent of match `matchNumber`, or team 1 when the number is outside 1..7.
    int CurrentMatchIndex() const;
    // Draws the seven opponents of a new cup for team `userTeam`: the three others of its group,
    // one of the partner group, one of its half of the list, then two of all the rest. Seven
    // different teams, none of them the user's.
    void DrawCup(int userTeam);
    // The opponent of match n (1..7).
    int& TeamIndexOf(int n);

    void BackBtnClick();
    void NextBtnClick();

protected:
    void OnFirstFrame() override;

private:
    void SaveNewCup(int userTeam);
    void ReadCup();
    void ShowFlags();
    void HandOverNextMatch();
};

}  // namespace game
