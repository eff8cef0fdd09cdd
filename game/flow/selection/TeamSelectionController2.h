// The opponent's side of team selection: the computer's team, and its flag, flag image and kit
// textures in the shared match state.
#pragma once

#include "game/flow/selection/TeamChoiceController.h"

namespace game {

class TeamSelectionController2 : public TeamChoiceController {
public:
    // Process-wide: the opponent's team, 0..31.
    static int teamIndex;
    // Process-wide: the controller last created (not cleared when its scene goes).
    static eng::Ref<TeamSelectionController2> Instance;

    TeamSelectionController2() : TeamChoiceController(Side::Computer, teamIndex) {}

protected:
    void OnCreated() override;
};

}  // namespace game
