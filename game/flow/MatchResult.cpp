// The current match's score label, rebuilt every physics step.
#include "game/flow/MatchResult.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"

namespace game {

// Writes the shared match state's goals into a score label on each physics step, through
// ResultText, which turns the two flags into text. With both flags set only the opponent's goals
// are padded: 2 and 3 give "2 - 03", 2 and 10 give "2 - 10". With both flags off it falls through
// to the opponent's goals.
std::string MatchResult::ResultText(bool ours, bool theirs, int userGoals, int opponentGoals) {
    if (ours && theirs)
        return std::to_string(userGoals) + " - " + (opponentGoals < 10 ? "0" : "") + std::to_string(opponentGoals);
    return std::to_string(ours ? userGoals : opponentGoals);
}

void MatchResult::OnPhysicsStep() {
    const GameManager& manager = GameManager::SharedObject();
    // The overlay text is looked up only when there is no UIText; with neither, the step writes
    // nothing.
    auto* label = GetComponent<eng::UIText>();
    auto* overlay = label ? nullptr : GetComponent<eng::OverlayText>();
    // Red once the user is behind; nothing turns it back.
    if (ourTeamScore && manager.playerTeamGoals < manager.opponentTeamGoals) {
        // A label showing only the opponent's goals never gets here, nor does a level score.
        const eng::Color red{1, 0, 0, 1};
        if (label) label->color = red;
        if (overlay) overlay->color = red;
    }
    const std::string text =
        ResultText(ourTeamScore, opponentTeamScore, manager.playerTeamGoals, manager.opponentTeamGoals);
    if (label) label->text = text;
    if (overlay) overlay->text = text;
}

void MatchResult::Describe(eng::TypeBuilder<MatchResult> type) {
    type.Field("ourTeamScore", &MatchResult::ourTeamScore).Field("opponentTeamScore", &MatchResult::opponentTeamScore);
}

}  // namespace game
