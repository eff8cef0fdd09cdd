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

namespace detail {
// Per T and type index: 0 not asked yet, 1 a T, 2 not a T. For the process; main thread only.
template <class T>
inline std::vector<uint8_t> componentCastAnswers;

// The first question of T about a type: dynamic_cast, remembered. Out of line, so that the
// table look-up is all a caller's code holds.
template <class T>
[[gnu::noinline]] T* AskComponentCast(Component* c) {
    T* t = dynamic_cast<T*>(c);
    const uint32_t i = c->TypeIndex();
    if (i == 0) return t;
    auto& answers = componentCastAnswers<T>;
    if (i >= answers.size()) answers.resize(i + 1, 0);
    answers[i] = t ? 1 : 2;
    return t;
}
}  // namespace detail

// dynamic_cast<T*>(c), answered from a table once each concrete type has been asked about: every
// frame's walks over components (GetComponent, the hooks' dispatch, the interface's walks over
// its elements) ask the same few questions of the same few types thousands of times, so the
// answer is a load and a compare where it is asked.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        if (!c) return nullptr;
        const uint32_t i = c->TypeIndex();
        const auto& answers = detail::componentCastAnswers<T>;
        if (i < answers.size()) {
            if (answers[i] == 1) return static_cast<T*>(c);
            if (answers[i] == 2) return nullptr;
        }
        return detail::AskComponentCast<T>(c);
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
