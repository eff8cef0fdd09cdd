// Game objects and the component base.
#include "engine/core/GameObject.h"

#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace eng {

namespace detail {
GameObject*& ConstructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}
}  // namespace detail

Component::Component() : owner_(detail::ConstructingOwner()) {}

Transform& Component::GetTransform() const { return owner_->transform; }

const char* Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), transform(*this), world_(&world) {}

GameObject::~GameObject() = default;

GameObject::Activity GameObject::WorkOutActivity() const {
    const Transform* parent = transform.Parent();
    return activeSelf_ && (!parent || parent->Owner().ActiveInHierarchy()) ? Activity::Active : Activity::Inactive;
}

void GameObject::ForgetActivity() {
    if (activity_ == Activity::Unknown) return;
    activity_ = Activity::Unknown;
    for (Transform* c : transform.Children()) c->Owner().ForgetActivity();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ForgetActivity();
    bool now = ActiveInHierarchy();
    if (was != now && IsAlive()) world_->ActivityChanged(*this, now);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->IsAlive() && typeName == c->TypeName()) return c.get();
    return nullptr;
}

namespace {
// The component's own type's number: known only once it is fully made, which is why objects give
// it out when they adopt a component.
uint32_t TypeIndexOf(const Component& c) {
    // For the process, like the tables of ComponentCast that these index.
    static std::unordered_map<std::type_index, uint32_t> indices;
    return indices.try_emplace(typeid(c), static_cast<uint32_t>(indices.size() + 1)).first->second;
}
}  // namespace

void GameObject::Adopt(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    ref.typeIndex_ = TypeIndexOf(ref);
    components_.push_back(std::move(c));
    world_->Adopted(ref);
}

}  // namespace eng
