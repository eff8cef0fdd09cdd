// Dresses the match scene when it is created: every outfield player gets its body in its side's
// kit (the user's "Player"s are team 1, the computer's strikers, midfielders and defenders team
// 2) with an Animation of the outfield clips if it has none, the "Highlight" marker gets its
// ring, and the kit materials get the first two teams' kits until the team screens choose.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MatchDresser : public eng::Behaviour {
public:
    // How many bodies the last dressing gave out (keepers dress themselves and are not counted).
    int dressed = 0;

    // Sets the kit materials' textures to teams 0 and 1 when the shared match state names no
    // kit textures (nothing chose the teams yet).
    static void ApplyDefaultKits();

protected:
    // The team objects exist by now (scene objects are all created before any created hook runs),
    // and the bodies and Animations are in place before the players' own hooks look for them.
    void OnCreated() override;
};

}  // namespace game
