// Placing and showing the score bar's flags.
#include "game/presentation/ScoreBarFlags.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Interface.h"
#include "game/presentation/Teams.h"

namespace game {

namespace {
// The match state has no text of its own; its log lines name its type, as a plain object's do.
constexpr const char* ManagerText = "GameManager";
}  // namespace

void SetLocalX(eng::GameObject& object, float x) {
    for (eng::UIElement* element : object.GetComponents<eng::UIElement>())
        if (element->offset.x != x) element->offset.x = x;
}

void ShowSideFlag(eng::GameObject& object, const char* logName, const eng::TextureRef& flag,
                  const eng::SpriteRef& sprite, int defaultTeam) {
    const std::string name = logName;
    eng::Log::Write(name + " gamemanager obj=" + ManagerText);
    eng::Log::Write(name + "=" + flag.name);
    eng::Log::Write(name + " sprite=" + sprite.name);
    const std::string shown = sprite ? sprite.name : teams::FlagSpriteName(defaultTeam);
    if (auto* image = object.GetComponent<eng::UIImage>()) image->sprite = shown;
}

}  // namespace game
