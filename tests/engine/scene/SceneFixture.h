// A throw-away asset folder, a running engine reading scenes from it, and small component types
// with a field of every kind that note each hook they receive.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/platform/TempDir.h"

namespace eng::test {

// Every hook of every Recorder, as "<hook> <object name>", for the whole test.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Target : public Behaviour {
public:
    int pings = 0;
    void Ping() { ++pings; }
};

// Derived, registered under its own name: a Ref<Target> field must still take it.
class TargetChild : public Target {};

// Not a behaviour: it has no enabled switch.
class Marker : public Component {
public:
    float weight = 0;
};

enum class Mood { Calm, Cross, Elated };

class Recorder : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 spot;
    Vec3 offset;
    Quat turn;
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> other;
    Ref<Target> target;
    ActionList onFire;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> friends;
    // Game times, written in seconds.
    Duration wait;
    Instant since;
    // When set, the first frame hook asks for this scene.
    std::string loadOnFrame;

    // What the created hook could see of the scene.
    std::string createdSawOther;
    int createdSawOtherCount = -1;
    bool createdSawTarget = false;

protected:
    void OnCreated() override {
        Note("created");
        createdSawOther = other ? other->name : "";
        if (other)
            if (auto* r = other->GetComponent<Recorder>()) createdSawOtherCount = r->count;
        createdSawTarget = static_cast<bool>(target);
    }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (!loadOnFrame.empty()) {
            Scenes::Load(loadOnFrame);
            loadOnFrame.clear();
        }
    }
    void OnLateFrame() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* hook) { Events().push_back(std::string(hook) + " " + Owner().name); }
};

inline void RegisterTestComponents() {
    RegisterEngineComponents();
    ComponentRegistry::Register<Target>("Target").Operation("Ping", &Target::Ping);
    ComponentRegistry::Register<TargetChild>("TargetChild").Operation("Ping", &TargetChild::Ping);
    ComponentRegistry::Register<Marker>("Marker").Field("weight", &Marker::weight);
    ComponentRegistry::Register<Recorder>("Recorder")
        .Field("flag", &Recorder::flag)
        .Field("count", &Recorder::count)
        .Field("speed", &Recorder::speed)
        .Field("label", &Recorder::label)
        .Field("spot", &Recorder::spot)
        .Field("offset", &Recorder::offset)
        .Field("turn", &Recorder::turn)
        .Field("tint", &Recorder::tint)
        .Enum("mood", &Recorder::mood, {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}, {"Elated", Mood::Elated}})
        .Field("other", &Recorder::other)
        .Field("target", &Recorder::target)
        .Field("onFire", &Recorder::onFire)
        .Field("numbers", &Recorder::numbers)
        .Field("friends", &Recorder::friends)
        .Field("wait", &Recorder::wait)
        .Field("since", &Recorder::since)
        .Field("loadOnFrame", &Recorder::loadOnFrame);
}

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        RegisterTestComponents();
        Events().clear();
        engine.GetScenes().SetProvider(MakeFileSceneProvider(dir.path));
    }

    // Writes a file below the asset folder, making its folders.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = dir / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void WriteScene(const std::string& name, const std::string& text) { Write("scenes/" + name + ".json", text); }

    World& GetWorld() { return engine.GetWorld(); }
    GameObject* Path(const std::string& path) { return GetWorld().FindPath(path); }

    TempDir dir;
    Engine engine;
};

}  // namespace eng::test
