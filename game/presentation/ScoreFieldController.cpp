// The score label, rebuilt every physics step from the shared match state.
#include "game/presentation/ScoreFieldController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"

namespace game {

// Every physics step reads the half and both goal counts from the shared match state, and
// ScoreText, which depends on its arguments alone, turns them into the string written to the
// object's text element.
std::string ScoreFieldController::ScoreText(bool playerGoals, bool oppositeGoals, bool firstHalf, int userGoals,
                                            int computerGoals) {
    if (playerGoals && oppositeGoals) {
        // With the user leading 2 to 1, the first half gives "2 - 1" and the second "1 - 2".
        const int left = firstHalf ? userGoals : computerGoals;
        const int right = firstHalf ? computerGoals : userGoals;
        return std::to_string(left) + " - " + std::to_string(right);
    }
    // A one-sided label has no order to swap, so the half is ignored.
    if (playerGoals) return std::to_string(userGoals);
    if (oppositeGoals) return std::to_string(computerGoals);
    // With both switches off, the label is blanked.
    return "";
}

void ScoreFieldController::OnPhysicsStep() {
    const GameManager& manager = GameManager::SharedObject();
    const std::string text =
        ScoreText(playerGoals, oppositeGoals, manager.IsFirstHalf, manager.playerTeamGoals, manager.opponentTeamGoals);
    // A UIText takes precedence over an OverlayText; with neither, nothing is written.
    if (auto* label = GetComponent<eng::UIText>()) label->text = text;
    else if (auto* overlay = GetComponent<eng::OverlayText>()) overlay->text = text;
}

void ScoreFieldController::Describe(eng::TypeBuilder<ScoreFieldController> type) {
    type.Field("playerGoals", &ScoreFieldController::playerGoals)
        .Field("oppositeGoals", &ScoreFieldController::oppositeGoals);
}

}  // namespace game
