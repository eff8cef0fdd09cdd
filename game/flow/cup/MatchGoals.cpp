// Bracket score labels, read from the store every frame.
#include "game/flow/cup/MatchGoals.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/Interface.h"
#include "game/core/SavedKeys.h"

namespace game {

namespace {
std::string TwoDigits(int goals) { return (goals < 10 ? "0" : "") + std::to_string(goals); }
}  // namespace

std::string MatchGoals::ScoreText(int userGoals, int opponentGoals) {
    return TwoDigits(userGoals) + " - " + TwoDigits(opponentGoals);
}

void MatchGoals::OnFrame() {
    const int userGoals = eng::Prefs::GetInt(keys::CupPlayerScore(matchnumber));
    const int opponentGoals = eng::Prefs::GetInt(keys::CupOpponentScore(matchnumber));
    // -1: not played yet. The label goes for good; the screen is rebuilt on its next visit.
    if (userGoals < 0) {
        Owner().GetWorld().Destroy(&Owner());
        return;
    }
    const std::string text = ScoreText(userGoals, opponentGoals);
    if (auto* label = GetComponent<eng::UIText>()) label->text = text;
    else if (auto* overlay = GetComponent<eng::OverlayText>()) overlay->text = text;
}

void MatchGoals::Describe(eng::TypeBuilder<MatchGoals> type) { type.Field("matchnumber", &MatchGoals::matchnumber); }

}  // namespace game
