// What the two team screens share: browsing the 32 teams for one side, dressing that side's kit
// materials, and the back key to the mode screen. FirstTeamSelectionHandler is the user's screen
// and SecondTeamSelectionHandler the opponent's; where each goes on is its own.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/art/KitMaterials.h"

namespace game {

class TeamChoiceController;

class TeamScreenHandler : public eng::Behaviour {
public:
    // The scene fields and operations both screens share; the user's screen adds its own.
    static void Describe(eng::TypeBuilder<TeamScreenHandler> type);

    // The computer's shared kit materials by name (the user's screen dresses them for a quick
    // match's drawn opponent when no opponent screen is about).
    std::string Team2Material = Team2;
    std::string Team2HDMaterial = Team2HD;

    // The side's kit textures from the shared match state into the side's pair of materials.
    void SetPlayerTexture();

    void NextTeamClick();
    void PrevTeamClick();
    virtual void NextClick() = 0;
    // The mode screen, not the other team screen: both team indices keep their values.
    void BackClick();

protected:
    // The side's kit materials by name, the normal and the high-detail one.
    struct KitMaterialNames {
        const std::string& normal;
        const std::string& hd;
    };
    enum class Side { User, Computer };
    explicit TeamScreenHandler(Side side) : side_(side) {}

    // This screen's pair of the side's shared kit materials.
    virtual KitMaterialNames SideMaterials() const = 0;

    void OnFirstFrame() override;

private:
    // The side's choice controller shows the team; then its kits are dressed.
    void ShowTeam();
    struct SideRules;
    const SideRules& Rules() const;

    Side side_;
};

}  // namespace game
