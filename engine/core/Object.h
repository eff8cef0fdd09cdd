// The root of everything the scene owns (objects and components), and the weak references
// that everyone else holds to them.
//
// Every Object gets a slot in one process-wide table. A Ref stores the slot and the generation it
// saw; the slot's generation moves on when the object is destroyed, so a Ref to something
// destroyed reads as absent at once, even while the memory is still waiting for the sweep at the
// end of the frame. No call through a Ref can reach freed memory.
#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy marks it.
    bool IsAlive() const { return !destroyed_; }

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }

    // Bumped whenever some Ref in the process may start to read absent (an object marked
    // destroyed, or freed unmarked): an answer worked out from Refs stays right while this and
    // everything else it read stay the same.
    static uint64_t DestroyCount() { return destroyCount_; }

protected:
    // Marks the object as destroyed: every Ref to it reads absent from now on.
    void MarkDestroyed();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
    // For the process, like the handle table.
    static inline uint64_t destroyCount_ = 0;
};

namespace detail {
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table's slots as they stand; the table moves them when it grows. Set before any Object
// exists and never freed, so a Ref can be read at any time, even while the process exits.
struct HandleSlots {
    const HandleSlot* slots = nullptr;
    uint32_t count = 0;
};
extern HandleSlots handleSlots;

// Resolves a (slot, generation) pair, or null when the object is gone. Every Ref read comes
// through here, many thousands of times a frame.
inline Object* ResolveHandle(uint32_t slot, uint32_t generation) {
    if (slot >= handleSlots.count) return nullptr;
    const HandleSlot& s = handleSlots.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

// The untyped part of a reference; the scene loader writes references through it.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o)
        : slot_(o ? o->HandleSlot() : 0), generation_(o && o->IsAlive() ? o->HandleGeneration() : 0) {}

    Object* GetObject() const { return generation_ ? detail::ResolveHandle(slot_, generation_) : nullptr; }
    void Reset() { slot_ = generation_ = 0; }
    bool operator==(const RefBase& o) const { return GetObject() == o.GetObject(); }

protected:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A weak, generation-checked reference. `if (ref)` is the "set and alive" test.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* o) : RefBase(o) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(o.Get()) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* o) const { return Get() == o; }
    Ref& operator=(const T* o) {
        *this = Ref(o);
        return *this;
    }
};

// A checked downcast of a reference.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace eng
