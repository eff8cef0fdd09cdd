// A side's team choice and the art that goes with it.
#include "game/flow/selection/TeamChoiceController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/flow/TeamLists.h"

namespace game {

namespace {

// Where a side's art goes in the shared match state.
struct SideArt {
    // Pointers to members name a place inside GameManager rather than an object, so the tables
    // below can be constants and are applied to the shared manager at the time of writing.
    eng::TextureRef GameManager::*flag;
    eng::SpriteRef GameManager::*flagSprite;
    eng::TextureRef GameManager::*kit;
    eng::TextureRef GameManager::*hdKit;
};

// The values follow the field order of SideArt. Three of the four fields have the same type, so
// swapping two of those would still compile and send art to the wrong place.
constexpr SideArt UserArt{&GameManager::playerTeamFlag, &GameManager::PlayerTeamFlagSprite,
                          &GameManager::playerTeamTexture, &GameManager::playerTeamHDTexture};
constexpr SideArt ComputerArt{&GameManager::opponentTeamFlag, &GameManager::OpponentTeamFlagSprite,
                              &GameManager::opponentTeamTexture, &GameManager::opponentTeamHDTexture};

}  // namespace

TeamChoiceController::TeamChoiceController(Side side, int& teamIndex) : side_(side), teamIndex_(&teamIndex) {}

void TeamChoiceController::OnCreated() {
    // Each list is filled on its own, so a scene may supply some and leave the others. One index
    // reads all four, so their team order must agree.
    FillIfEmpty(teams, FlagTextures());
    FillIfEmpty(textures, KitTextures());
    FillIfEmpty(HDTextures, HDKitTextures());
    FillIfEmpty(teamImgs, FlagSprites());
}

void TeamChoiceController::SetPlayerFlagNTeam() {
    int& teamIndex = *teamIndex_;
    // Written back through the reference, so the process-wide index itself returns to range: with
    // 32 flag images, 32 becomes 0 and -1 becomes 31.
    teamIndex = Wrap(teamIndex, static_cast<int>(teamImgs.size()));
    if (auto* image = GetComponent<eng::UIImage>()) image->sprite = At(teamImgs, teamIndex);

    const SideArt& art = side_ == Side::User ? UserArt : ComputerArt;
    GameManager& manager = GameManager::SharedObject();
    manager.*art.flag = {At(teams, teamIndex)};
    manager.*art.flagSprite = {At(teamImgs, teamIndex)};
    manager.*art.kit = {At(textures, teamIndex)};
    manager.*art.hdKit = {At(HDTextures, teamIndex)};
}

void TeamChoiceController::Describe(eng::TypeBuilder<TeamChoiceController> type) {
    type.Field("teams", &TeamChoiceController::teams)
        .Field("textures", &TeamChoiceController::textures)
        .Field("HDTextures", &TeamChoiceController::HDTextures)
        .Field("teamImgs", &TeamChoiceController::teamImgs);
}

}  // namespace game
