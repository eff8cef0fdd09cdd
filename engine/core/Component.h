// A component: a piece of data or behaviour attached to one game object for its whole life.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
// What a component type's static Describe receives: its scene fields and operations are added
// through it (engine/core/ComponentRegistry.h).
template <class T>
class TypeBuilder;

class Component : public Object {
public:
    Component();
    ~Component() override = default;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    // The registered type name (as scene files write it), or "" for unregistered types.
    const char* TypeName() const;

    // Convenience: a sibling component on the same object.
    template <class T>
    T* GetComponent() const;

    // Creation order among all components of the world; hooks walk behaviours in this order.
    uint64_t Serial() const { return serial_; }

    // A small number for the component's own (most derived) type, from 1, the same for every
    // component of that type; 0 until the component is given to its object.
    uint32_t TypeIndex() const { return typeIndex_; }

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_;
    uint64_t serial_ = 0;
    uint32_t typeIndex_ = 0;
};

// dynamic_cast<T*>(c), answered from a table once each concrete type has been asked about: every
// frame's walks over components (GetComponent, the hooks' dispatch) ask the same few questions
// of the same few types thousands of times. Main thread only, like the world itself.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        if (!c) return nullptr;
        const uint32_t i = c->TypeIndex();
        if (i == 0) return dynamic_cast<T*>(c);
        // Per type index: 0 not asked yet, 1 a T, 2 not a T.
        static std::vector<uint8_t> isA;
        if (i < isA.size() && isA[i] != 0) return isA[i] == 1 ? static_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        if (i >= isA.size()) isA.resize(i + 1, 0);
        isA[i] = t ? 1 : 2;
        return t;
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

namespace detail {
// The object a component is being constructed for; set by GameObject::AddComponent so that
// a component's own constructor can already reach its owner.
GameObject*& ConstructingOwner();
}  // namespace detail

}  // namespace eng
