// Scenes by name and build index. A load requested during a frame takes effect at its end
// (phase 10): the scene is read and checked first, so a bad file leaves the running scene alone;
// then every object that does not persist is destroyed and the new scene's objects are created.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

// A scene ready to be instantiated: read and checked, references resolvable.
class SceneAsset {
public:
    virtual ~SceneAsset() = default;
    // Creates the objects with every field set; the world's batch defers their hooks.
    virtual void Instantiate(World& world) const = 0;
};

// Reads a scene by name, or returns null and fills `error` with one clear message.
using SceneProvider = std::function<std::unique_ptr<SceneAsset>(std::string_view name, std::string& error)>;

class SceneManager {
public:
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    // The file loader (or anything else that can produce scenes by name).
    void SetProvider(SceneProvider provider) { provider_ = std::move(provider); }
    // A scene built in code, found before the provider is asked (tests, tools).
    void RegisterBuilder(std::string name, std::function<void(World&)> build);

    // The last request of a frame wins.
    void RequestLoad(std::string_view name);
    // An index outside the build list is refused with a log line.
    void RequestLoad(int index);
    bool HasPendingLoad() const { return pending_.has_value(); }

    // Phase 10. Returns false (and logs the message to the error log) if the scene could not be
    // read; the running scene then stays as it was.
    bool ApplyPendingLoad(World& world);
    // Loads at once (start-up, tests): the same as a request applied now.
    bool LoadNow(std::string_view name, World& world);

    const std::string& ActiveSceneName() const { return active_; }
    const std::string& LastError() const { return lastError_; }

private:
    std::unique_ptr<SceneAsset> Read(std::string_view name, std::string& error) const;

    std::vector<std::string> buildList_;
    SceneProvider provider_;
    std::vector<std::pair<std::string, std::function<void(World&)>>> builders_;
    std::optional<std::string> pending_;
    std::string active_;
    std::string lastError_;
};

// Game code's view of the active engine's scenes.
class Scenes {
public:
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    static std::string ActiveName();
};

}  // namespace eng
