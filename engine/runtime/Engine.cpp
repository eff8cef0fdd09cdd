// The frame function, written once.
//
// One frame, in this order (tools registered with AddBeforeFrame run first, those with
// AddAfterFrame last):
//  1. Read input: this frame's key, touch and joystick states; interface buttons take their
//     presses and releases, and a screen that has taken the input (a full-screen ad) takes all of
//     it, leaving the game none. Then the platform services catch up (Services::RunFrame), and
//     links that could not be opened report back (App::RunFailedOpens).
//  2. First-frame hooks of behaviours created or enabled since the last frame, in creation order.
//  3. Physics: the scaled frame time goes into an accumulator; for each whole 0.02 s step:
//     physics-step hooks, one simulation step, then trigger and collision hooks. At most
//     maxPhysicsStepsPerFrame steps; with time scale 0 none run.
//  4. Frame hooks, in creation order.
//  5. Timed sequences and delayed calls whose time has come.
//  6. Animation: every playing clip advances by the scaled frame time times its speed.
//  7. Late-frame hooks (camera follow).
//  8. Held buttons hidden or destroyed during the frame let go; then destroy what was marked.
//  9. Draw: the interface-pass hooks record their drawing, then the 3D view and the whole
//     interface over it (overlays, then retained elements, the joystick and the recorded draws
//     by layer). A frame that nothing draws (headless, tests) leaves this out.
// 10. A scene load requested during the frame takes effect.
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/App.h"
#include "engine/services/Services.h"
#include "engine/ui/Interface.h"

namespace eng {

// Engine is the only EngineContext there is, so the current context is an Engine.
Engine& Engine::Current() {
    Engine* e = CurrentOrNull();
    assert(e && "no engine is running");
    return *e;
}

Engine* Engine::CurrentOrNull() { return static_cast<Engine*>(EngineContext::CurrentOrNull()); }

Engine::Engine(EngineOptions options)
    : options_(options), screenWidth_(options.screenWidth), screenHeight_(options.screenHeight) {
    previous_ = MakeCurrent(this);
    Random::Seed(options_.seed);
    world_ = std::make_unique<World>(scheduler_);
    animation_ = std::make_unique<AnimationSystem>();
    interface_ = std::make_unique<Interface>();
    physics_ = std::make_unique<PhysicsSystem>();
    audio_ = std::make_unique<AudioSystem>(!options_.headless && options_.audioDevice);
}

Engine::~Engine() {
    // Objects go first: their components unregister from the systems below.
    world_.reset();
    interface_.reset();
    animation_.reset();
    physics_.reset();
    audio_.reset();
    MakeCurrent(previous_);
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Engine::RunFrame(double realSeconds) {
    World& world = *world_;
    for (const auto& fn : beforeFrame_) fn();
    if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
    clock_.BeginFrame(std::min(realSeconds, options_.maxFrameSeconds));

    // 1. Input.
    input_.BeginFrame(clock_.RealSeconds());
    interface_->ProcessInput(input_, screenWidth_, screenHeight_);
    // Ads, consent, updates: their answers and the actions posted to the main thread run here.
    Services::RunFrame(clock_.RealSeconds());
    App::RunFailedOpens();

    // 2. First frames.
    world.RunFirstFrameHooks();

    // 3. Physics.
    physicsAccumulator_ += clock_.FrameTicks();
    int steps = 0;
    while (physicsAccumulator_ >= Clock::FixedStepTicks) {
        if (steps == options_.maxPhysicsStepsPerFrame) {
            // Too far behind: drop the backlog rather than spiral.
            physicsAccumulator_ = 0;
            break;
        }
        physicsAccumulator_ -= Clock::FixedStepTicks;
        ++steps;
        clock_.EnterPhysicsStep(clock_.Ticks() - physicsAccumulator_);
        world.RunPhysicsStepHooks();
        for (const PhysicsEvent& e : physics_->Step(Clock::FixedStep)) {
            if (!e.self || !e.other || !e.self->IsAlive() || !e.other->IsAlive()) continue;
            GameObject& self = e.self->Owner();
            switch (e.kind) {
                case PhysicsEvent::Kind::TriggerEnter:
                    world.DispatchTrigger(self, World::TriggerPhase::Enter, *e.other);
                    break;
                case PhysicsEvent::Kind::TriggerStay:
                    world.DispatchTrigger(self, World::TriggerPhase::Stay, *e.other);
                    break;
                case PhysicsEvent::Kind::TriggerExit:
                    world.DispatchTrigger(self, World::TriggerPhase::Exit, *e.other);
                    break;
                case PhysicsEvent::Kind::CollisionEnter: {
                    Collision c;
                    c.other = e.other;
                    c.contacts = e.contacts;
                    c.relativeVelocity = e.relativeVelocity;
                    world.DispatchCollision(self, c);
                    break;
                }
            }
        }
        clock_.LeavePhysicsStep();
    }

    // 4. Frame hooks.
    world.RunFrameHooks();

    // 5. Sequences and delayed calls.
    scheduler_.RunDue(clock_.Ticks(), clock_.Frame());

    // 6. Animation.
    animation_->Advance(clock_.DeltaTime());

    // 7. Late frame.
    world.RunLateFrameHooks();

    // 8. Destroy.
    interface_->ReleaseUnavailableButtons();
    world.Sweep();

    // 9. Draw. The hooks' immediate-mode drawing is recorded first, so the picture can lay it
    // between the retained elements by layer. Undrawn, the pass stays empty.
    interface_->BeginPass();
    if (DrawsFrames()) {
        world.RunInterfaceHooks();
        drawView_();
    }

    audio_->Update(realSeconds);

    // 10. Scene load.
    if (scenes_.HasPendingLoad() && !scenes_.ApplyPendingLoad(world)) failed_ = true;

    for (const auto& fn : afterFrame_) fn();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !failed_; ++i) RunFrame(options_.fixedFrameSeconds);
}

void Engine::StepSeconds(double seconds) {
    int frames = static_cast<int>(std::llround(seconds / options_.fixedFrameSeconds));
    StepFrames(frames);
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    if (paused) input_.ReleaseAll();
    world_->DispatchApplicationPaused(paused);
}

}  // namespace eng
