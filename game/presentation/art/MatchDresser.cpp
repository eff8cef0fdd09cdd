// Giving the match's players their bodies, and the marker its look.
#include "game/presentation/art/MatchDresser.h"

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/Teams.h"
#include "game/presentation/art/HumanoidModel.h"

namespace game {

// Each of the four kit materials is decided on its own: a texture already chosen in GameManager
// leaves its material untouched here, and only an empty choice writes the fallback. Material teams
// count from 1 but kit names from 0, so team 2 falls back to kit 1.
void MatchDresser::ApplyDefaultKits() {
    const GameManager& gm = GameManager::SharedObject();
    auto set = [](const char* material, const eng::TextureRef& chosen, const std::string& fallback) {
        if (!chosen) eng::MaterialLibrary::Get(material).texture = fallback;
    };
    set(HumanoidModel::KitMaterial(1, false), gm.playerTeamTexture, teams::KitTextureName(0));
    set(HumanoidModel::KitMaterial(1, true), gm.playerTeamHDTexture, teams::HDKitTextureName(0));
    set(HumanoidModel::KitMaterial(2, false), gm.opponentTeamTexture, teams::KitTextureName(1));
    set(HumanoidModel::KitMaterial(2, true), gm.opponentTeamHDTexture, teams::HDKitTextureName(1));
}

// Running this again adds no second body, because objects that have one are skipped; dressed
// restarts at zero and would then count only newcomers.
void MatchDresser::OnCreated() {
    ApplyDefaultKits();
    eng::World& world = Owner().GetWorld();
    dressed = 0;
    auto dress = [&](const char* tag, int team) {
        for (eng::GameObject* o : world.FindAllWithTag(tag)) {
            if (o->GetComponent<HumanoidModel>()) continue;
            // A stand-in look the team's own file may carry gives way to the body.
            if (auto* placeholder = o->GetComponent<eng::MeshRenderer>()) placeholder->enabled = false;
            // An Animation the object already carries keeps its own clip set and start clip.
            if (!o->GetComponent<eng::Animation>()) {
                auto& anim = o->AddComponent<eng::Animation>();
                anim.clipSet = "outfield";
                anim.startClip = "reposo";
            }
            auto& body = o->AddComponent<HumanoidModel>();
            // Set after AddComponent returns, so anything that runs while the component is being
            // added still sees the default team.
            body.team = team;
            ++dressed;
        }
    };
    dress(tags::Player, 1);
    dress(tags::AIStriker, 2);
    dress(tags::AIMidfielder, 2);
    dress(tags::AIDefender, 2);

    // A scene without the marker is fine. Mesh and renderer are checked separately, so a marker
    // with its own mesh but no renderer keeps that mesh and gains only the material.
    if (eng::GameObject* h = world.Find(names::Highlight)) {
        if (!h->GetComponent<eng::MeshFilter>()) h->AddComponent<eng::MeshFilter>().mesh = "highlight_ring";
        if (!h->GetComponent<eng::MeshRenderer>()) {
            auto& r = h->AddComponent<eng::MeshRenderer>();
            r.material = "Highlight";
            r.castsShadow = false;
        }
    }
}

}  // namespace game
