// The names of the screens between launch and kick-off, as the build list and the scene files
// spell them (the match-side names live with the match's own tags).
#pragma once

#include "game/core/Tags.h"

namespace game {

namespace scenes {
inline constexpr const char* FirstTeamSelection = "1stTeamSelection";
inline constexpr const char* SecondTeamSelection = "2ndTeamSelection";
inline constexpr const char* GroupsScene = "GroupsScene";
}  // namespace scenes

}  // namespace game
