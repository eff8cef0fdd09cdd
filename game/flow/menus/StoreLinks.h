// Where the store buttons lead when a scene does not say otherwise, and how they open. Each
// button's component has its own address field in the scene; these are only the values those
// fields start with.
#pragma once

#include <string>

namespace game {

namespace links {
// The game's own page, where a player rates it.
inline constexpr const char* AppStorePage = "https://kickabout.example/store/app";
// The maker's page with the other games.
inline constexpr const char* MakerStorePage = "https://kickabout.example/store/maker";
// What the player reads when a store page cannot be opened (no browser on this machine, say).
inline constexpr const char* CouldNotOpen = "Could not open the store page on this device";

// Opens a store page in the system's browser; when that fails, the player is told so on screen.
void OpenStorePage(const std::string& url);
}  // namespace links

}  // namespace game
