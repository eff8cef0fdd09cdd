// A step's trigger and contact events from the pairs its sub-steps saw and the pairs of the step
// before.
#include "engine/physics/PhysicsEvents.h"

#include <algorithm>

namespace eng {

namespace {

void SortUnique(std::vector<PairKey>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

void PhysicsEvents::EndStep() {
    SortUnique(overlapsNow_);
    triggerEvents_.clear();
    size_t i = 0, j = 0;
    while (i < overlapsBefore_.size() || j < overlapsNow_.size()) {
        if (j == overlapsNow_.size() || (i < overlapsBefore_.size() && overlapsBefore_[i] < overlapsNow_[j])) {
            triggerEvents_.push_back({OverlapPhase::Exit, overlapsBefore_[i].a, overlapsBefore_[i].b});
            ++i;
        } else if (i == overlapsBefore_.size() || overlapsNow_[j] < overlapsBefore_[i]) {
            triggerEvents_.push_back({OverlapPhase::Enter, overlapsNow_[j].a, overlapsNow_[j].b});
            ++j;
        } else {
            triggerEvents_.push_back({OverlapPhase::Stay, overlapsNow_[j].a, overlapsNow_[j].b});
            ++i;
            ++j;
        }
    }
    overlapsBefore_.swap(overlapsNow_);
    overlapsNow_.clear();

    // The earliest sub-step's contacts win for a pair that touched in several.
    std::stable_sort(touchesNow_.begin(), touchesNow_.end(),
                     [](const SolidTouch& x, const SolidTouch& y) { return x.key < y.key; });
    contactEvents_.clear();
    // This step's pairs, built in the buffer the step before last used.
    std::vector<PairKey>& keys = touchesScratch_;
    keys.clear();
    for (size_t k = 0; k < touchesNow_.size(); ++k) {
        SolidTouch& t = touchesNow_[k];
        if (!keys.empty() && keys.back() == t.key) continue;
        keys.push_back(t.key);
        if (!std::binary_search(touchesBefore_.begin(), touchesBefore_.end(), t.key))
            contactEvents_.push_back({t.key.a, t.key.b, std::move(t.contacts), t.relativeVelocity});
    }
    touchesBefore_.swap(keys);
    touchesNow_.clear();
}

void PhysicsEvents::ClearEvents() {
    triggerEvents_.clear();
    contactEvents_.clear();
}

void PhysicsEvents::Forget(BodyId id) {
    auto involves = [id](const PairKey& k) { return k.a.body == id || k.b.body == id; };
    std::erase_if(overlapsBefore_, involves);
    std::erase_if(touchesBefore_, involves);
}

}  // namespace eng
