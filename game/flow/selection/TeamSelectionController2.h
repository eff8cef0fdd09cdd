// The opponent's side of team selection: the computer's team, and its flag, flag image and kit
// textures in the shared match state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class TeamSelectionController2 : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<TeamSelectionController2> type);
    // Process-wide: the opponent's team, 0..31.
    static int teamIndex;
    // Process-wide: the controller last created (not cleared when its scene goes).
    static eng::Ref<TeamSelectionController2> Instance;

    // As on the user's side: filled from the team list when the scene leaves them empty.
    std::vector<std::string> teams;
    std::vector<std::string> textures;
    std::vector<std::string> HDTextures;
    std::vector<std::string> teamImgs;

    // Wraps teamIndex into the list, shows its flag here and writes the opponent's flag, flag
    // image and kits into the shared match state.
    void SetPlayerFlagNTeam();

protected:
    void OnCreated() override;
};
