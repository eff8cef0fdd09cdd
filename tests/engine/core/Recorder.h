// The engine tests' model fixture: a behaviour that writes "<name>:<hook>" to a shared list, and a
// headless engine per test to drive a tiny scene frame by frame.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace eng::test {

using Lines = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder(Lines& lines, std::string label) : out_(&lines), label_(std::move(label)) {}
    ~Recorder() override {
        if (freed) *freed = true;
    }

    // Runs right after the named hook is written down ("frame", "destroyed", ...).
    std::map<std::string, std::function<void(Recorder&)>, std::less<>> on;
    // Set to true when the memory goes (the sweep, or the engine's teardown).
    bool* freed = nullptr;
    // A value a scene builder sets after adding the component, for created hooks to read.
    int value = 0;

    const std::string& Label() const { return label_; }
    // Writes "<name>:<what>" for things a test does from inside a hook.
    void Note(std::string_view what) { out_->push_back(label_ + ":" + std::string(what)); }

protected:
    void OnCreated() override { Hook("created"); }
    void OnEnabled() override { Hook("enabled"); }
    void OnDisabled() override { Hook("disabled"); }
    void OnFirstFrame() override { Hook("firstFrame"); }
    void OnFrame() override { Hook("frame"); }
    void OnPhysicsStep() override { Hook("physicsStep"); }
    void OnLateFrame() override { Hook("lateFrame"); }
    void OnInterface() override { Hook("interface"); }
    void OnApplicationPaused(bool paused) override { Hook(paused ? "paused" : "resumed"); }
    void OnDestroyed() override { Hook("destroyed"); }

private:
    void Hook(std::string_view hook) {
        Note(hook);
        auto it = on.find(hook);
        if (it == on.end()) return;
        // A copy: the action may replace itself or add other actions.
        auto action = it->second;
        action(*this);
    }

    Lines* out_;
    std::string label_;
};

inline bool IsHook(std::string_view line, std::string_view hook) {
    return line.size() > hook.size() && line.substr(line.size() - hook.size()) == hook &&
           line[line.size() - hook.size() - 1] == ':';
}

// Lines for one hook only, keeping their order ("frame" keeps "a:frame", "b:frame", ...).
inline Lines Only(const Lines& lines, std::string_view hook) {
    Lines out;
    for (const auto& l : lines)
        if (IsHook(l, hook)) out.push_back(l);
    return out;
}

// Lines without one hook, for records where the physics steps of a frame are beside the point.
inline Lines Without(const Lines& lines, std::string_view hook) {
    Lines out;
    for (const auto& l : lines)
        if (!IsHook(l, hook)) out.push_back(l);
    return out;
}

inline long Count(const Lines& lines, std::string_view line) {
    return std::count(lines.begin(), lines.end(), std::string(line));
}

// The position of a line, or -1.
inline long IndexOf(const Lines& lines, std::string_view line) {
    auto it = std::find(lines.begin(), lines.end(), std::string(line));
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

// One headless engine with default options whose frames count as drawn (an empty 3D view), so
// every phase runs as in a window; every frame ends with a "--" line, so a test can cut the record
// into frames.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine.SetDrawView([] {});
        engine.AddAfterFrame([this] { lines.push_back("--"); });
    }

    Recorder& AddRecorder(const std::string& label, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(label, parent);
        return o.AddComponent<Recorder>(lines, label);
    }
    // A recorder whose behaviour is disabled from the start, as a scene file can set it: its
    // created hook still runs, its enabled hook does not.
    Recorder& AddDisabledRecorder(const std::string& label) {
        world.BeginBatch();
        Recorder& r = AddRecorder(label);
        r.SetEnabled(false);
        world.EndBatch();
        return r;
    }

    // The record of the n-th frame (1-based): everything between the (n-1)-th and the n-th "--",
    // so lines written between two StepFrames calls count toward the frame that follows.
    Lines Frame(int n) const {
        Lines out;
        int at = 1;
        for (const auto& l : lines) {
            if (l == "--") {
                if (++at > n) break;
                continue;
            }
            if (at == n) out.push_back(l);
        }
        return out;
    }

    // Declared before the engine: the recorders write here until the engine's teardown.
    Lines lines;
    Engine engine;
    World& world = engine.GetWorld();
};

}  // namespace eng::test
