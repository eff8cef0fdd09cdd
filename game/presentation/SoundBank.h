// The game's sounds, synthesised at boot into the engine's clip library (no sound files ship).
#pragma once

#include <array>
#include <string_view>

namespace game {

// Every clip RegisterGameSounds adds, by the name game code plays it with.
inline constexpr std::array<std::string_view, 8> GameSoundNames = {
    "kick",      "whistle_pause", "whistle_resume", "whistle_restart",
    "goal_roar", "miss_groan",    "crowd_ambience", "menu_music",
};

// Adds (or refreshes) the game's clips. The same clips come out on every run: all noise is
// seeded. They are synthesised on a thread of their own (about 40 ms of work), and a clip
// played before its turn is made there and then; call once at boot.
void RegisterGameSounds();

}  // namespace game
