// The handle table behind Ref: slots are reused, generations never repeat for a slot.
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace detail {
constinit HandleSlots handleSlots;
}  // namespace detail

namespace {
using detail::HandleSlot;
struct HandleTable {
    std::vector<HandleSlot> slots{HandleSlot{}};  // slot 0 is never used, so a zero Ref is null
    std::vector<uint32_t> freeSlots;
};
HandleTable& Table() {
    // Never destroyed: objects and Refs held by other statics outlive any destruction order.
    static HandleTable& t = *new HandleTable;
    return t;
}
// After the table grows, Refs read the slots where they are now.
void Publish(const HandleTable& t) { detail::handleSlots = {t.slots.data(), static_cast<uint32_t>(t.slots.size())}; }
}  // namespace

Object::Object() {
    HandleTable& t = Table();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        Publish(t);
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    HandleTable& t = Table();
    detail::HandleSlot& s = t.slots[slot_];
    if (s.object == this) {
        s.object = nullptr;
        if (!destroyed_) {
            ++s.generation;
            ++destroyCount_;
        }
        t.freeSlots.push_back(slot_);
    }
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ++Table().slots[slot_].generation;
    ++destroyCount_;
}

}  // namespace eng
