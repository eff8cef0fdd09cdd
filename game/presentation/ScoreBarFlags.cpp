// The score bar's flags.
#include "game/presentation/ScoreBarFlags.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/Teams.h"

namespace {

// The match state has no text of its own; its log lines name its type, as a plain object's do.
constexpr const char* ManagerText = "GameManager";

// A match started without the selection screens has no flags in the match state; it shows the
// first two teams of the list, whose kits the players wear then too.
std::string FlagOrDefault(const eng::SpriteRef& sprite, int defaultTeam) {
    return sprite ? sprite.name : teams::FlagSpriteName(defaultTeam);
}

void ShowFlag(eng::GameObject& object, const std::string& sprite) {
    if (auto* image = object.GetComponent<eng::UIImage>()) image->sprite = sprite;
}

}  // namespace

namespace hud {
void SetLocalX(eng::GameObject& object, float x) {
    for (eng::UIElement* element : object.GetComponents<eng::UIElement>())
        if (element->offset.x != x) element->offset.x = x;
}
}  // namespace hud

void flag1script::OnFirstFrame() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Log::Write(std::string("playerteamflag gamemanager obj=") + ManagerText);
    eng::Log::Write("playerteamflag=" + manager.playerTeamFlag.name);
    eng::Log::Write("playerteamflag sprite=" + manager.PlayerTeamFlagSprite.name);
    ShowFlag(Owner(), FlagOrDefault(manager.PlayerTeamFlagSprite, 0));
}

void flag2script::OnFirstFrame() {
    const GameManager& manager = GameManager::SharedObject();
    eng::Log::Write(std::string("flag2script gamemanager obj=") + ManagerText);
    eng::Log::Write("flag2script=" + manager.opponentTeamFlag.name);
    eng::Log::Write("flag2script sprite=" + manager.OpponentTeamFlagSprite.name);
    ShowFlag(Owner(), FlagOrDefault(manager.OpponentTeamFlagSprite, 1));
}

void scoreFieldFlagePosition::OnFrame() {
    hud::SetLocalX(Owner(), GameManager::SharedObject().IsFirstHalf ? LeftX : RightX);
}

void scorefieldFlagePosition2::OnFrame() {
    const bool firstHalf = GameManager::SharedObject().IsFirstHalf;
    hud::SetLocalX(Owner(), firstHalf ? scoreFieldFlagePosition::RightX : scoreFieldFlagePosition::LeftX);
}
