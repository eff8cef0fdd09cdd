// What a physics step reports, worked out from what its sub-steps saw: trigger overlaps become
// enters, stays and exits against the step before, and solid pairs that touch become contacts
// only when they did not touch in the step before. Internal to engine/physics; nothing of the
// simulation library is needed here.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng {

// A pair of shapes, in a fixed order so that the same pair is found again in the next step.
struct PairKey {
    ShapeRef a, b;
    bool operator==(const PairKey&) const = default;
    bool operator<(const PairKey& o) const { return a == o.a ? b < o.b : a < o.a; }
};

// The pair in handle order, for pairs that are the same whichever side saw them.
inline PairKey Ordered(ShapeRef x, ShapeRef y) { return y < x ? PairKey{y, x} : PairKey{x, y}; }

// Two solid shapes touching in one sub-step.
struct SolidTouch {
    PairKey key;
    std::vector<SurfacePoint> contacts;
    Vec3 relativeVelocity;
};

class PhysicsEvents {
public:
    // During a step, from every sub-step; a pair may come more than once.
    void AddOverlap(const PairKey& pair) { overlapsNow_.push_back(pair); }
    void AddTouch(SolidTouch touch) { touchesNow_.push_back(std::move(touch)); }
    // At the end of the step: replaces the events and remembers the step for the next one.
    void EndStep();
    // A step that ran no time reports nothing and leaves the remembered step as it was.
    void ClearEvents();
    // Drops every remembered pair of a removed body, so that it gives no exit.
    void Forget(BodyId id);

    const std::vector<TriggerEvent>& TriggerEvents() const { return triggerEvents_; }
    const std::vector<ContactEvent>& ContactEvents() const { return contactEvents_; }

private:
    std::vector<PairKey> overlapsBefore_, overlapsNow_;
    std::vector<PairKey> touchesBefore_, touchesScratch_;
    std::vector<SolidTouch> touchesNow_;
    std::vector<TriggerEvent> triggerEvents_;
    std::vector<ContactEvent> contactEvents_;
};

}  // namespace eng
