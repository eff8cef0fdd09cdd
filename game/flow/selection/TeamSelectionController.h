// The user's side of team selection: which of the 32 teams is chosen, and the flag, flag image and
// kit textures that go with it into the shared match state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class TeamSelectionController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<TeamSelectionController> type);
    // Process-wide: the user's team, 0..31. A screen opened again in the same run shows it.
    static int teamIndex;
    // Process-wide: the controller last created (not cleared when its scene goes).
    static eng::Ref<TeamSelectionController> Instance;

    // Per team, in team-list order: flag textures, kit textures, high-detail kit textures and flag
    // images. A list the scene leaves empty is filled from the team list when the object is made.
    std::vector<std::string> teams;
    std::vector<std::string> textures;
    std::vector<std::string> HDTextures;
    std::vector<std::string> teamImgs;

    // Wraps teamIndex into the list, shows its flag on this object's image (if it has one) and
    // writes the user's flag, flag image and kits into the shared match state.
    void SetPlayerFlagNTeam();

protected:
    void OnCreated() override;
};
