// Everything a run of the game needs before its first scene: the component types, the sounds,
// the clip sets, the build list and the scene files; and how a scene is started.
#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace game {

// Registers types and assets with the engine. On a bad asset file, fills `error` with one
// message naming the file and returns false.
bool Initialise(eng::Engine& engine, const std::string& assetsDir, std::string& error);

// Loads the first scene of a run. The boot scene (build index 0) starts the usual chain. Any other
// scene is started directly, as the tests and the match tools do: the audio object that the boot
// chain would have left behind is made first and kept, so the scene still has its sounds, and its
// hop to the main menu is called off. A failure is written to the error log and also returned.
bool StartScene(eng::Engine& engine, const std::string& name, std::string& error);

// The prefab that holds the game's AudioManager and its sources.
inline constexpr const char* AudioPrefab = "AudioManager";

}  // namespace game
