// The user's team screen: browse the 32 teams, then go on by mode (a quick match draws the
// opponent here and goes straight to the kick-off screen).
#pragma once

#include <string>

#include "game/flow/selection/TeamScreenHandler.h"

namespace game {

class FirstTeamSelectionHandler : public TeamScreenHandler {
public:
    // Its scene fields and operations, by the names scene files use: the shared ones and its own.
    static void Describe(eng::TypeBuilder<FirstTeamSelectionHandler> type);
    // Process-wide: the handler last created.
    static eng::Ref<FirstTeamSelectionHandler> Instance;

    // The user's shared kit materials by name.
    std::string Team1Material = Team1;
    std::string Team1HDMaterial = Team1HD;

    FirstTeamSelectionHandler() : TeamScreenHandler(Side::User) {}

    // A random opponent for a quick match, never the user's own team.
    void GetRandomOpponentTeam();

    void NextClick() override;

protected:
    KitMaterialNames SideMaterials() const override { return {Team1Material, Team1HDMaterial}; }
    void OnCreated() override;
};

}  // namespace game
