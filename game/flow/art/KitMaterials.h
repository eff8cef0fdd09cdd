// The four shared kit materials that carry the chosen kits from the screens into the match: the
// user's side is team 1, the computer's team 2, each in a normal and a high-detail version.
#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace game {

inline constexpr const char* Team1 = "Team1Kit";
inline constexpr const char* Team1HD = "Team1KitHD";
inline constexpr const char* Team2 = "Team2Kit";
inline constexpr const char* Team2HD = "Team2KitHD";

// Sets the main texture of the named material. An empty name (a field the scene cleared) or an
// empty texture leaves the material alone, so a screen opened directly keeps the match defaults.
void SetMainTexture(const std::string& material, const eng::TextureRef& texture);

}  // namespace game
