// A scene (or prefab) as read and checked from its file, before anything exists in a world.
//
// The file loader fills this in full, with every reference already resolved to an index of the
// same object list, so that a bad file is refused before the running scene is touched. It lives
// from the read to the instantiation that follows it at once: the type and field pointers point
// into the component registry and must not outlive a re-registration.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Quat.h"

namespace eng {

class GameObject;
class World;

namespace scene {

// An object (and optionally one of its components) of the object list; object -1 is null.
struct RefTarget {
    int object = -1;
    int component = -1;
};

struct ActionTarget {
    int object = -1;
    int component = -1;
    std::string operation;
    bool arg = false;
};

struct CheckedValue;
using CheckedList = std::vector<CheckedValue>;
using ActionTargets = std::vector<ActionTarget>;

// A field value of the kind the field expects; enums are already their integer values.
struct CheckedValue {
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Quat, Color, RefTarget, ActionTargets,
                 CheckedList>
        v;
};

struct FieldSetting {
    const FieldDesc* field = nullptr;
    CheckedValue value;
};

struct ComponentDef {
    const ComponentType* type = nullptr;
    // Only ever false for behaviours.
    bool enabled = true;
    // In file order.
    std::vector<FieldSetting> fields;
};

struct ObjectDef {
    std::string name;
    std::string tag;
    bool active = true;
    // Index of the parent in the object list (always earlier), or -1 for a root.
    int parent = -1;
    // Relative to the parent.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    std::vector<ComponentDef> components;
};

// Objects in file order, depth first, prefab contents spliced in where they are used.
struct SceneData {
    std::vector<ObjectDef> objects;
};

// Creates every object and component in list order, then sets every field (references now point
// at the new objects). Hooks are the world's business: the caller holds a batch open around this
// so that none runs before the last field is set. Returns the created objects in list order.
std::vector<GameObject*> Instantiate(const SceneData& data, World& world);

}  // namespace scene
}  // namespace eng
