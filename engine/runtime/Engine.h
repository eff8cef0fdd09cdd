// The engine: owns the clock, the world, the scheduler, input, scenes and the subsystems, and
// runs the frame. One engine is active per process at a time (Engine::Current()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace eng {

class PhysicsSystem;
class AudioSystem;
class AnimationSystem;
class PrefStore;
class Interface;

class Engine final : public EngineContext {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineOptions& Options() const override { return options_; }
    Clock& GetClock() override { return clock_; }
    Scheduler& GetScheduler() override { return scheduler_; }
    World& GetWorld() override { return *world_; }
    InputState& GetInput() override { return input_; }
    SceneManager& GetScenes() override { return scenes_; }
    PhysicsSystem& GetPhysics() { return *physics_; }
    AudioSystem& GetAudio() { return *audio_; }
    AnimationSystem& GetAnimation() { return *animation_; }
    Interface& GetInterface() override { return *interface_; }

    // Phase 9's 3D view; the renderer installs it, headless runs leave it empty. A frame is drawn
    // (DrawsFrames) while one is installed, so a test that reads what only drawing makes installs
    // one that does nothing.
    void SetDrawView(std::function<void()> draw) { drawView_ = std::move(draw); }
    bool DrawsFrames() const override { return static_cast<bool>(drawView_); }
    // Called before phase 1 of every frame, whoever runs the frames (tools that play like a
    // person, such as the autopilot, queue their input here).
    void AddBeforeFrame(std::function<void()> fn) { beforeFrame_.push_back(std::move(fn)); }
    // Called after phase 10 of every frame (tools: the headless report).
    void AddAfterFrame(std::function<void()> fn) { afterFrame_.push_back(std::move(fn)); }

    // One frame of `realSeconds` (clamped to maxFrameSeconds), in the order written at the top
    // of Engine.cpp.
    void RunFrame(double realSeconds);
    // Frames of the fixed headless frame time.
    void StepFrames(int frames);
    // As many fixed frames as it takes for `seconds` of real time to pass.
    void StepSeconds(double seconds);

    // The application lost or regained the foreground: raises the paused / resumed hooks.
    void SetApplicationPaused(bool paused);

    // Something the game cannot run past (a scene file that does not load): the loop stops and
    // the program exits non-zero.
    bool Failed() const { return failed_; }

    int ScreenWidth() const override { return screenWidth_; }
    int ScreenHeight() const override { return screenHeight_; }
    void SetScreenSize(int width, int height);

private:
    EngineOptions options_;
    Clock clock_;
    Scheduler scheduler_;
    std::unique_ptr<World> world_;
    InputState input_;
    SceneManager scenes_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Interface> interface_;
    std::function<void()> drawView_;
    std::vector<std::function<void()>> beforeFrame_;
    std::vector<std::function<void()>> afterFrame_;
    int64_t physicsAccumulator_ = 0;
    bool failed_ = false;
    bool appPaused_ = false;
    int screenWidth_;
    int screenHeight_;
    EngineContext* previous_ = nullptr;
};

}  // namespace eng
