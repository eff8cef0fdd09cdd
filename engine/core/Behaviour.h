// A behaviour: a component with an enabled flag that the engine calls at fixed moments.
//
// Every hook below is called by the World (through the Engine's frame function), only while the
// behaviour is enabled and its object is active in the scene, except where a hook says otherwise.
// Within one phase, behaviours are called in creation order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vec3.h"

namespace eng {

class Collider;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;
};

// What a collision-enter hook receives: the other collider and where they touched.
struct Collision {
    Collider* other = nullptr;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;
};

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    // Enabling calls OnEnabled (and queues OnFirstFrame if it never ran); disabling calls
    // OnDisabled. Timed sequences and delayed calls keep running either way.
    void SetEnabled(bool enabled);
    // Enabled, alive and on an object active in the scene: the test every hook dispatch uses.
    bool IsActiveAndEnabled() const { return enabled_ && IsAlive() && Owner().ActiveInHierarchy(); }

    // --- Timed sequences: owned by this behaviour, stopped with its object. ---
    // Runs the sequence at once up to its first wait.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // --- Delayed calls: a named operation after `seconds` of game time. ---
    // They run even while the behaviour is disabled and are dropped when its object is destroyed.
    void CallLater(std::string_view name, float seconds, std::function<void()> operation);
    // The same, calling the operation registered under `name` for this component type.
    void CallLater(std::string_view name, float seconds);
    // Drops every pending call of that name on this behaviour.
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

protected:
    friend class World;

    // Once, when the object is instantiated (even if this behaviour is disabled), provided the
    // object is active in the scene; otherwise when it first becomes active.
    virtual void OnCreated() {}
    // Each time the behaviour becomes enabled and active in the scene (after OnCreated).
    virtual void OnEnabled() {}
    // Each time it stops being enabled and active in the scene, and before OnDestroyed.
    virtual void OnDisabled() {}
    // Once, just before the behaviour's first frame step (phase 2 of the frame).
    virtual void OnFirstFrame() {}
    // Every frame (phase 4).
    virtual void OnFrame() {}
    // Every fixed physics step of 0.02 s of game time, before the simulation step (phase 3).
    virtual void OnPhysicsStep() {}
    // Every frame after animation (phase 7); cameras follow here.
    virtual void OnLateFrame() {}
    // Every interface pass (phase 9) of a frame that is drawn (EngineContext::DrawsFrames);
    // immediate-mode drawing goes here, and nothing a rule reads.
    virtual void OnInterface() {}
    // A collider entered, stays in (every physics step) or left a trigger of this object, or this
    // object's collider entered another's trigger (phase 3, after the simulation step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // This object's collider started touching another (phase 3).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // A tap went down on this object's collider; and went up on it after a press on it.
    virtual void OnPressed() {}
    virtual void OnReleasedAfterPress() {}
    // The application lost the foreground (true) or came back (false).
    virtual void OnApplicationPaused(bool /*paused*/) {}
    // When the object (or this component) is removed, at the sweep after Destroy, or at a scene
    // load for objects that do not persist.
    virtual void OnDestroyed() {}

private:
    bool enabled_ = true;
    bool created_ = false;  // OnCreated has run
    bool live_ = false;     // OnEnabled ran more recently than OnDisabled
    bool started_ = false;  // OnFirstFrame has run
    bool startQueued_ = false;
};

}  // namespace eng
