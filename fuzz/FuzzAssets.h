// The game set up as at start-up, on a copy of its asset folder that the scene and prefab targets
// write their inputs into: every component type registered, the clip sets and build list read.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameSetup.h"

using namespace game;

namespace fuzz {

struct GameAssets {
    // Components that look for the running engine find this one; nothing is ever run in it.
    eng::Engine engine;
    fs::path dir = ScratchDir() / "assets";
    eng::SceneProvider provider;

    GameAssets() {
        // Thousands of refusals a second: the targets check the messages, nobody reads them.
        eng::Log::SetQuiet(true);
        fs::copy(KICKABOUT_SOURCE_DIR "/assets", dir, fs::copy_options::recursive);
        std::string error;
        if (!game::Initialise(engine, dir.string(), error)) {
            std::fprintf(stderr, "kickabout fuzz: the game's own assets do not load: %s\n", error.c_str());
            std::abort();
        }
        provider = eng::MakeFileSceneProvider(dir.string());
    }

    // Lives for the process; the engine's statics are not torn down mid-run.
    static GameAssets& Get() {
        static GameAssets* assets = new GameAssets;
        return *assets;
    }
};

}  // namespace fuzz
