// Start-up of a run.
#include "game/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameComponents.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundBank.h"
#include "game/presentation/art/GameArt.h"

namespace game {

bool Initialise(eng::Engine& engine, const std::string& assetsDir, std::string& error) {
    eng::RegisterEngineComponents();
    eng::RegisterRenderComponents();
    RegisterGameComponents();
    RegisterGameArt();
    RegisterGameSounds();
    if (!eng::LoadClipSets(assetsDir, error)) return false;
    auto buildList = eng::LoadBuildList(assetsDir, error);
    if (!buildList) return false;
    // The scene manager is touched only once both loads have succeeded, so a false return leaves
    // its build list and provider as they were; the type registrations above stay made.
    engine.GetScenes().SetBuildList(*buildList);
    engine.GetScenes().SetProvider(eng::MakeFileSceneProvider(assetsDir));
    return true;
}

bool StartScene(eng::Engine& engine, const std::string& name, std::string& error) {
    eng::SceneManager& scenes = engine.GetScenes();
    // An empty build list has no boot scene, and testing that first keeps front() off an empty
    // list. With the list {A, B}, starting A skips the audio set-up and starting B goes through
    // it.
    const bool isBoot = !scenes.BuildList().empty() && scenes.BuildList().front() == name;
    if (!isBoot && !AudioManager::au) {
        if (!eng::InstantiatePrefab(AudioPrefab, engine.GetWorld(), error)) {
            eng::Log::Error(error);
            return false;
        }
        // One frame lets the AudioManager read its switches and keep itself for the run.
        engine.StepFrames(1);
        // This has to come after the stepped frame and before the load below, or a pending call
        // could later replace the requested scene with the menu.
        if (AudioManager* audio = AudioManager::au.Get()) audio->CancelCalls("LoadMainMenu");
    }
    if (!scenes.LoadNow(name, engine.GetWorld())) {
        error = scenes.LastError();
        return false;
    }
    return true;
}

}  // namespace game
