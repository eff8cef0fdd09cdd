// A plain holder kept for the team screens: it has only its constructor and no state.
#pragma once

class TeamManager {
public:
    TeamManager() = default;
};
