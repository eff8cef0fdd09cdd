// The opponent's team screen of a single match: browse the 32 teams for the computer's side.
#pragma once

#include "game/flow/selection/TeamScreenHandler.h"

namespace game {

class SecondTeamSelectionHandler : public TeamScreenHandler {
public:
    // Process-wide: the handler last created. The quick match dresses the opponent through it
    // while the user's screen is shown, so that screen carries one too.
    static eng::Ref<SecondTeamSelectionHandler> Instance;

    SecondTeamSelectionHandler() : TeamScreenHandler(Side::Computer) {}

    void NextClick() override;

protected:
    KitMaterialNames SideMaterials() const override { return {Team2Material, Team2HDMaterial}; }
    void OnCreated() override;
};

}  // namespace game
