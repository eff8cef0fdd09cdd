// Registering the art's component types and making its assets.
#include "game/presentation/art/GameArt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "game/presentation/Teams.h"
#include "game/presentation/art/CrowdStand.h"
#include "game/presentation/art/HumanoidModel.h"
#include "game/presentation/art/MatchDresser.h"
#include "game/presentation/art/NetMesh.h"
#include "game/presentation/art/StadiumArt.h"

namespace game {

using eng::Register;

void RegisterArtComponents() {
    Register<HumanoidModel>("HumanoidModel");
    Register<CrowdStand>("CrowdStand");
    Register<NetMesh>("NetMesh");
    Register<MatchDresser>("MatchDresser");
}

void RegisterGameArt() {
    RegisterArtComponents();
    art::RegisterStadiumArt();
    teams::RegisterTeamArt();
    // Until a team screen chooses, every scene shows the first two teams' kits; a screen that
    // chooses sets these textures itself.
    auto first = [](const char* material, const std::string& texture) {
        eng::Material& m = eng::MaterialLibrary::Get(material);
        if (m.texture.empty()) m.texture = texture;
    };
    first(HumanoidModel::KitMaterial(1, false), teams::KitTextureName(0));
    first(HumanoidModel::KitMaterial(1, true), teams::HDKitTextureName(0));
    first(HumanoidModel::KitMaterial(2, false), teams::KitTextureName(1));
    first(HumanoidModel::KitMaterial(2, true), teams::HDKitTextureName(1));
}

}  // namespace game
