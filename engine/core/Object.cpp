// The handle table behind Ref: slots are reused, generations never repeat for a slot.
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero Ref is null
    std::vector<uint32_t> freeSlots;
};
HandleTable& Table() {
    static HandleTable t;
    return t;
}
}  // namespace

Object::Object() {
    HandleTable& t = Table();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& s = t.slots[slot_];
    if (s.object == this) {
        s.object = nullptr;
        if (!destroyed_) ++s.generation;
        t.freeSlots.push_back(slot_);
    }
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ++Table().slots[slot_].generation;
}

namespace detail {
Object* ResolveHandle(uint32_t slot, uint32_t generation) {
    const HandleTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace eng
