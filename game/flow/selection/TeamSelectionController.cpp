// The user's team choice.
#include "game/flow/selection/TeamSelectionController.h"

namespace game {

// Creation records the controller as the user's current one, then lets the base fill empty lists.
int TeamSelectionController::teamIndex = 0;
eng::Ref<TeamSelectionController> TeamSelectionController::Instance;

void TeamSelectionController::OnCreated() {
    Instance = this;
    TeamChoiceController::OnCreated();
}

}  // namespace game
