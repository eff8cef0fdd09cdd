// What the two sides of team selection share: which of the 32 teams a side has chosen, shown on
// this object's image, and the flag, flag image and kit textures that go with it into the shared
// match state. TeamSelectionController is the user's side and TeamSelectionController2 the
// computer's; each keeps its own process-wide team index and its own last-created controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class TeamChoiceController : public eng::Behaviour {
public:
    // The scene fields both sides share.
    static void Describe(eng::TypeBuilder<TeamChoiceController> type);

    // Per team, in team-list order: flag textures, kit textures, high-detail kit textures and flag
    // images. A list the scene leaves empty is filled from the team list when the object is made.
    std::vector<std::string> teams;
    std::vector<std::string> textures;
    std::vector<std::string> HDTextures;
    std::vector<std::string> teamImgs;

    // Wraps the side's team index into the list, shows its flag on this object's image (if it has
    // one) and writes the side's flag, flag image and kits into the shared match state.
    void SetPlayerFlagNTeam();

protected:
    enum class Side { User, Computer };
    // teamIndex: the side's process-wide team index, which outlives every controller.
    TeamChoiceController(Side side, int& teamIndex);

    void OnCreated() override;

private:
    Side side_;
    int* teamIndex_;
};

}  // namespace game
