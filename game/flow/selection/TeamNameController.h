// A team-name label. On the selection screens and the bracket it also names the two sides in the
// shared match state (full name and three-letter short name) from the chosen team indices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class TeamNameController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<TeamNameController> type);
    // The 32 names in team-list order; filled from the team list when the scene gives none.
    std::vector<std::string> TeamNames;

    // The first three letters in upper case. A shorter name gives all of its letters, so a
    // two-letter team still has a short name.
    static std::string ShortName(const std::string& name);
    // The name of team `index` (wrapped) as the labels of the running scene list it, or from the
    // team list when no label is alive.
    static std::string NameOf(int index);

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace game
