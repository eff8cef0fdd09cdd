// A plain holder kept for the team screens: it has only its constructor and no state.
#pragma once

namespace game {

class TeamManager {
public:
    TeamManager() = default;
};

}  // namespace game
