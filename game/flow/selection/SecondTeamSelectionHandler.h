// The opponent's team screen of a single match: browse the 32 teams for the computer's side.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/art/KitMaterials.h"

class SecondTeamSelectionHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<SecondTeamSelectionHandler> type);
    // Process-wide: the handler last created. The quick match dresses the opponent through it
    // while the user's screen is shown, so that screen carries one too.
    static eng::Ref<SecondTeamSelectionHandler> Instance;

    std::string Team2Material = kits::Team2;
    std::string Team2HDMaterial = kits::Team2HD;

    // The opponent's kit textures from the shared match state into the team-2 materials.
    void SetPlayerTexture();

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
