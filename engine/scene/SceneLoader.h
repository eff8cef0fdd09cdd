// Scenes, prefabs, the build list and animation clip sets, read from the asset folder.
//
// Every reader checks the whole file (with the prefabs it uses) before anything is created, and a
// wrong file gives one message naming the file, the place in it and what was expected instead of
// what was found. docs/scene-format.md describes the files. Component types must be registered
// (RegisterEngineComponents and the game's own) before anything is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace eng {

class GameObject;
class World;

// Reads <assetsDir>/scenes/<name>.json for the SceneManager.
SceneProvider MakeFileSceneProvider(std::string assetsDir);

// Creates <asset folder>/prefabs/<name>.json in `world` (the folder is Paths::AssetDir()), with
// its hooks held back until every field is set. On failure nothing is created and `error` says
// why. `root`, if given, receives the prefab's root object.
bool InstantiatePrefab(std::string_view name, World& world, std::string& error, GameObject** root = nullptr);

// The scene names of <assetsDir>/scenes/build.json; index 0 is the boot scene. Each named scene
// must have its file.
std::optional<std::vector<std::string>> LoadBuildList(const std::string& assetsDir, std::string& error);

// Defines every clip set of <assetsDir>/animation/*.json in the ClipLibrary. All files are checked
// before the first set is defined. A missing animation folder defines nothing and is no error.
bool LoadClipSets(const std::string& assetsDir, std::string& error);

// Reads and checks every scene of the build list without creating anything. `errors` gets one
// line per scene that does not load (or the build list's own message).
bool ValidateAllScenes(const std::string& assetsDir, std::string& errors);

}  // namespace eng
