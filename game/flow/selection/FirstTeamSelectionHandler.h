// The user's team screen: browse the 32 teams, then go on by mode (a quick match draws the
// opponent here and goes straight to the kick-off screen).
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/art/KitMaterials.h"

class FirstTeamSelectionHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<FirstTeamSelectionHandler> type);
    // Process-wide: the handler last created.
    static eng::Ref<FirstTeamSelectionHandler> Instance;

    // Shared kit materials by name; only the team-1 pair is written here.
    std::string Team1Material = kits::Team1;
    std::string Team1HDMaterial = kits::Team1HD;
    std::string Team2Material = kits::Team2;
    std::string Team2HDMaterial = kits::Team2HD;

    // The user's kit textures from the shared match state into the team-1 materials.
    void SetPlayerTexture();
    // A random opponent for a quick match, never the user's own team.
    void GetRandomOpponentTeam();

    void NextTeamClick();
    void PrevTeamClick();
    void NextClick();
    void BackClick();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void ShowTeam();
};
