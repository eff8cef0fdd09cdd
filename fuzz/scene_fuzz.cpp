// Scene files of any bytes: the reader gives a checked scene or one line naming the file, and a
// checked scene instantiates whole. Its objects go to a world of their own whose batch never
// closes, so no game hook runs: the target is the loader, not the game's behaviours.
#include "FuzzAssets.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::GameAssets& game = fuzz::GameAssets::Get();
    const fuzz::fs::path file = game.dir / "scenes" / "FuzzInput.json";
    fuzz::WriteFile(file, data, size);

    std::string error;
    std::unique_ptr<eng::SceneAsset> scene = game.provider("FuzzInput", error);
    if (!scene) {
        fuzz::CheckRefusal(error, game.dir.string());
        return 0;
    }
    eng::Scheduler scheduler;
    eng::World world(scheduler);
    world.BeginBatch();
    scene->Instantiate(world);
    return 0;
}
