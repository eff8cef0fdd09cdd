// Scene requests and the load at the end of the frame.
#include "engine/scene/SceneManager.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Wraps a registered build function as a SceneAsset, so LoadNow treats it like a scene from the
// provider.
class BuiltScene final : public SceneAsset {
public:
    explicit BuiltScene(std::function<void(World&)> build) : build_(std::move(build)) {}
    void Instantiate(World& world) const override { build_(world); }

private:
    std::function<void(World&)> build_;
};
}  // namespace

void SceneManager::RegisterBuilder(std::string name, std::function<void(World&)> build) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            // Registering a name again replaces its function, so each name has one entry.
            b = std::move(build);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(build));
}

// A later request overwrites an earlier one, and an unknown name fails only when the load is
// applied.
void SceneManager::RequestLoad(std::string_view name) { pending_ = std::string(name); }

void SceneManager::RequestLoad(int index) {
    // With 3 scenes, 0 to 2 pass; 3 is logged and leaves any earlier request pending.
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the build list (" +
                   std::to_string(buildList_.size()) + " scenes)");
        return;
    }
    pending_ = buildList_[static_cast<size_t>(index)];
}

std::unique_ptr<SceneAsset> SceneManager::Read(std::string_view name, std::string& error) const {
    // Builders come first, so they hide a provider scene of the same name.
    for (const auto& [n, b] : builders_)
        if (n == name) return std::make_unique<BuiltScene>(b);
    if (provider_) return provider_(name, error);
    error = "No scene named \"" + std::string(name) + "\"";
    return nullptr;
}

bool SceneManager::LoadNow(std::string_view name, World& world) {
    std::string error;
    std::unique_ptr<SceneAsset> asset = Read(name, error);
    if (!asset) {
        lastError_ = error.empty() ? "No scene named \"" + std::string(name) + "\"" : error;
        Log::Error(lastError_);
        return false;
    }
    // Clearing waits until Read has succeeded, so a failed read keeps the current world and active
    // name.
    world.ClearForSceneLoad();
    active_ = std::string(name);
    world.BeginBatch();
    asset->Instantiate(world);
    world.EndBatch();
    return true;
}

bool SceneManager::ApplyPendingLoad(World& world) {
    if (!pending_) return true;
    std::string name = std::move(*pending_);
    // Emptied before loading, so a request made while the scene is being built stays for the next
    // call.
    pending_.reset();
    return LoadNow(name, world);
}

void Scenes::Load(std::string_view name) { EngineContext::Current().GetScenes().RequestLoad(name); }
void Scenes::Load(int buildIndex) { EngineContext::Current().GetScenes().RequestLoad(buildIndex); }
std::string Scenes::ActiveName() {
    // Without a current context this gives an empty name.
    EngineContext* e = EngineContext::CurrentOrNull();
    return e ? e->GetScenes().ActiveSceneName() : std::string();
}

}  // namespace eng
