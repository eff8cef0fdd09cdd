// A game object: name, tag, active flag, transform, parent and children, and its components.
// Objects are owned by the World; everything else holds Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;
    Transform transform;

    World& GetWorld() const { return *world_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active in the scene: this object and all its ancestors are active.
    bool ActiveInHierarchy() const {
        if (activity_ == Activity::Unknown) activity_ = WorkOutActivity();
        return activity_ == Activity::Active;
    }
    // Runs enabled / disabled hooks for every behaviour whose activity changes, and stops the
    // timed sequences of those that stop being active.
    void SetActive(bool active);

    bool IsPersistent() const { return persistent_; }
    // Creation order in the world; find-by-tag and every hook walk objects in this order.
    uint64_t Serial() const { return serial_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object's or a descendant's component, depth first; inactive children are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform.Children()) {
            GameObject& child = c->Owner();
            if (!child.IsAlive() || (!includeInactive && !child.ActiveSelf())) continue;
            if (auto* t = child.GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // A component by its registered type name.
    Component* GetComponentByName(std::string_view typeName) const;

    // Adds a component; its created hook runs at once if the object is active in the scene
    // (scene loading defers hooks until every object of the scene exists).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        GameObject*& slot = detail::ConstructingOwner();
        GameObject* previous = slot;
        slot = this;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        slot = previous;
        T& ref = *owned;
        Adopt(std::move(owned));
        return ref;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void Adopt(std::unique_ptr<Component> c);
    // The answer of ActiveInHierarchy is kept until this object's or an ancestor's own flag or
    // parent changes. As with world poses, an object whose answer is unknown has descendants whose
    // answers are unknown too, so forgetting stops at the first one already forgotten.
    enum class Activity : uint8_t { Unknown, Active, Inactive };
    Activity WorkOutActivity() const;
    void ForgetActivity();

    World* world_;
    bool activeSelf_ = true;
    mutable Activity activity_ = Activity::Unknown;
    bool persistent_ = false;
    uint64_t serial_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// A sibling component that a behaviour asks for every frame, looked for once and then kept. Its
// answer is GetComponent's: components are only ever added after the others, so the first live
// T stays the first for as long as it lives; it is looked for again once it is gone, or every
// time while there is none.
template <class T>
class SiblingRef {
public:
    T* Get(const Component& self) const {
        if (T* t = ref_.Get()) return t;
        T* t = self.GetComponent<T>();
        ref_ = t;
        return t;
    }

private:
    mutable Ref<T> ref_;
};

}  // namespace eng
