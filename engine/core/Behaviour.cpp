// Enabling, and the behaviour's handles on the scheduler.
#include "engine/core/Behaviour.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace eng {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the checks below: until OnCreated has run, or while the object is inactive,
    // only the flag changes and the World is not told.
    enabled_ = enabled;
    if (!IsAlive() || !created_ || !Owner().ActiveInHierarchy()) return;
    World& world = Owner().GetWorld();
    if (enabled) world.Activate(*this);
    else world.Deactivate(*this, false);
}

SequenceId Behaviour::StartSequence(Sequence sequence) {
    // A sequence on an object that is not in the scene would never be stopped by its owner.
    if (!IsAlive() || !Owner().ActiveInHierarchy()) return 0;
    return EngineContext::Current().GetScheduler().Start(*this, std::move(sequence));
}

void Behaviour::StopSequence(SequenceId id) { EngineContext::Current().GetScheduler().Stop(id); }

void Behaviour::StopAllSequences() { EngineContext::Current().GetScheduler().StopSequencesOf(*this); }

void Behaviour::CallLater(std::string_view name, float seconds, std::function<void()> operation) {
    if (!IsAlive()) return;
    EngineContext& e = EngineContext::Current();
    // The delay becomes an absolute due tick on the engine clock, counted from this call.
    int64_t due = e.GetClock().Ticks() + Clock::ToTicks(seconds);
    e.GetScheduler().CallLater(*this, name, due, std::move(operation));
}

// Resolves the name through this component's registered type, then goes through the overload above
// under the same name, so CancelCalls and IsCallPending work on it too.
void Behaviour::CallLater(std::string_view name, float seconds) {
    const ComponentType* type = ComponentRegistry::Find(TypeName());
    const ComponentType::Operation* op = type ? type->FindOperation(name) : nullptr;
    // An operation with only the flag form has no plain call to make, so it is refused like an
    // unknown name.
    if (!op || !op->call) {
        Log::Error(std::string("CallLater: ") + TypeName() + " has no operation " + std::string(name));
        return;
    }
    // The lambda keeps its own copy of the callable but a bare this, so it must not run after the
    // behaviour is gone.
    auto fn = op->call;
    CallLater(name, seconds, [this, fn] { fn(*this); });
}

void Behaviour::CancelCalls(std::string_view name) { EngineContext::Current().GetScheduler().CancelCalls(*this, name); }

void Behaviour::CancelAllCalls() { EngineContext::Current().GetScheduler().CancelAllCalls(*this); }

bool Behaviour::IsCallPending(std::string_view name) const {
    return EngineContext::Current().GetScheduler().IsCallPending(*this, name);
}

}  // namespace eng
