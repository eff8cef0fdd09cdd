// The opponent's team choice.
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

// Creation records the controller as the opponent's current one, then lets the base fill empty
// lists.
int TeamSelectionController2::teamIndex = 0;
eng::Ref<TeamSelectionController2> TeamSelectionController2::Instance;

void TeamSelectionController2::OnCreated() {
    Instance = this;
    TeamChoiceController::OnCreated();
}

}  // namespace game
