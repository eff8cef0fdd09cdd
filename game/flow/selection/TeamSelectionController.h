// The user's side of team selection: the user's team, and its flag, flag image and kit textures
// in the shared match state.
#pragma once

#include "game/flow/selection/TeamChoiceController.h"

namespace game {

class TeamSelectionController : public TeamChoiceController {
public:
    // Process-wide: the user's team, 0..31. A screen opened again in the same run shows it.
    static int teamIndex;
    // Process-wide: the controller last created (not cleared when its scene goes).
    static eng::Ref<TeamSelectionController> Instance;

    TeamSelectionController() : TeamChoiceController(Side::User, teamIndex) {}

protected:
    void OnCreated() override;
};

}  // namespace game
