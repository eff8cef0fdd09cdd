// Turning a checked scene into objects: create everything first, then set every field.
#include "engine/scene/SceneData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace eng::scene {

namespace {

struct Created {
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;

    Object* Resolve(const RefTarget& r) const {
        if (r.object < 0) return nullptr;
        if (r.component < 0) return objects[static_cast<size_t>(r.object)];
        return components[static_cast<size_t>(r.object)][static_cast<size_t>(r.component)];
    }
};

FieldValue Convert(const CheckedValue& in, const Created& made) {
    FieldValue out;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, RefTarget>) {
                out.v = made.Resolve(v);
            } else if constexpr (std::is_same_v<T, ActionTargets>) {
                ActionList list;
                for (const ActionTarget& a : v)
                    list.bindings.push_back(
                        {Ref<Component>(static_cast<Component*>(made.Resolve({a.object, a.component}))), a.operation,
                         a.arg});
                out.v = std::move(list);
            } else if constexpr (std::is_same_v<T, CheckedList>) {
                FieldList items;
                items.reserve(v.size());
                for (const CheckedValue& item : v) items.push_back(Convert(item, made));
                out.v = std::move(items);
            } else {
                out.v = v;
            }
        },
        in.v);
    return out;
}

}  // namespace

std::vector<GameObject*> Instantiate(const SceneData& data, World& world) {
    Created made;
    made.objects.reserve(data.objects.size());
    made.components.resize(data.objects.size());

    // Every object and component first, so that any reference can be set in the second pass.
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectDef& def = data.objects[i];
        GameObject* parent = def.parent >= 0 ? made.objects[static_cast<size_t>(def.parent)] : nullptr;
        GameObject& object = world.CreateObject(def.name, parent);
        object.tag = def.tag;
        // Before any component exists, so that switching it off has no behaviour to tell.
        if (!def.active) object.SetActive(false);
        object.transform.SetLocalPosition(def.position);
        object.transform.SetLocalRotation(def.rotation);
        object.transform.SetLocalScale(def.scale);
        made.objects.push_back(&object);

        for (const ComponentDef& c : def.components) {
            Component& component = c.type->add(object);
            // A behaviour switched off in the file still gets its created hook, but no enabled one.
            if (!c.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(&component)) b->SetEnabled(false);
            made.components[i].push_back(&component);
        }
    }

    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectDef& def = data.objects[i];
        for (size_t k = 0; k < def.components.size(); ++k)
            for (const FieldSetting& s : def.components[k].fields)
                s.field->set(*made.components[i][k], Convert(s.value, made));
    }
    return made.objects;
}

}  // namespace eng::scene
