// The process-wide table of component types.
#include "engine/core/ComponentRegistry.h"

#include <typeindex>
#include <unordered_map>

namespace eng {

namespace {
// The vector owns each description and keeps registration order; the map only points at the same
// objects. They live on the heap one by one, so those pointers hold when the vector grows.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::type_index, ComponentType*> byType;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

// The first match wins if a name was added twice. The pointer leads into the vector, so adding
// another operation may invalidate it.
const ComponentType::Operation* ComponentType::FindOperation(std::string_view n) const {
    for (const auto& op : operations)
        if (op.name == n) return &op;
    return nullptr;
}

const FieldDesc* ComponentType::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// The key is the C++ type, not the name: two types given one name both stay, and Find returns the
// one registered first.
ComponentType& ComponentRegistry::Add(const char* name, const std::type_info& type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(std::type_index(type));
    if (it != r.byType.end()) {
        // Registering twice (a test's set-up run again) starts the description afresh.
        *it->second = ComponentType{};
        // The entry keeps its address and place, but add and matches are now empty until Register
        // sets them again.
        it->second->name = name;
        return *it->second;
    }
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    ComponentType& ref = *t;
    r.types.push_back(std::move(t));
    r.byType[std::type_index(type)] = &ref;
    return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    for (const auto& t : TheRegistry().types)
        if (t->name == name) return t.get();
    return nullptr;
}

const char* ComponentRegistry::NameOf(const std::type_info& type) {
    const Registry& r = TheRegistry();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? "" : it->second->name.c_str();
}

const std::vector<std::unique_ptr<ComponentType>>& ComponentRegistry::All() { return TheRegistry().types; }

}  // namespace eng
