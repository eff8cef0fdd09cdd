// Prefab files of any bytes, used twice by a scene (once as written, once with overrides under a
// parent): a checked prefab splices in, a bad one is refused with one line naming a file. As for
// scenes, the objects go to a world whose batch never closes, so no game hook runs.
#include "FuzzAssets.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace {

constexpr const char* UsingScene = R"({"objects": [
  {"prefab": "FuzzInput"},
  {"name": "Holder", "children": [{"prefab": "FuzzInput", "name": "Again", "position": [1, 2, 3], "active": false}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::GameAssets& game = fuzz::GameAssets::Get();
    static const bool written = [&] {
        const std::string text = UsingScene;
        fuzz::WriteFile(game.dir / "scenes" / "UsesFuzzInput.json", reinterpret_cast<const uint8_t*>(text.data()),
                        text.size());
        return true;
    }();
    (void)written;
    fuzz::WriteFile(game.dir / "prefabs" / "FuzzInput.json", data, size);

    std::string error;
    std::unique_ptr<eng::SceneAsset> scene = game.provider("UsesFuzzInput", error);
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
