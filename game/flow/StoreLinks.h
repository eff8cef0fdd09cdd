// Where the store buttons lead when a scene does not say otherwise. Each button's component has
// its own address field in the scene; these are only the values those fields start with.
#pragma once

namespace links {
// The game's own page, where a player rates it.
inline constexpr const char* AppStorePage = "https://kickabout.example/store/app";
// The maker's page with the other games.
inline constexpr const char* MakerStorePage = "https://kickabout.example/store/maker";
}  // namespace links
