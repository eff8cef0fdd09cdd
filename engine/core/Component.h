// A component: a piece of data or behaviour attached to one game object for its whole life.
#pragma once

#include <cstdint>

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

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_;
    uint64_t serial_ = 0;
};

namespace detail {
// The object a component is being constructed for; set by GameObject::AddComponent so that
// a component's own constructor can already reach its owner.
GameObject*& ConstructingOwner();
}  // namespace detail

}  // namespace eng
