// Component types by name: how to add one to an object, which fields a scene file may set on it,
// and which named operations (button actions, delayed calls) it offers. A type describes itself
// in its own .cpp, beside the code that reads the fields:
//
//   void BallScript::Describe(eng::TypeBuilder<BallScript> type) {
//       type.Field("isKicked", &BallScript::isKicked)
//           .Operation("SetFree", &BallScript::SetFree);
//   }
//
// and its area's list names it once, at start-up: `eng::Register<BallScript>("BallScript");`.
// The lists are plain calls, not static initialisers, which a static library would drop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"

namespace eng {

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Quat, Color, ObjectRef, ComponentRef, Enum, Action, List };

struct FieldValue;
using FieldList = std::vector<FieldValue>;

// A field value as read from a scene file, references already resolved to live objects.
struct FieldValue {
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Quat, Color, Object*, ActionList, FieldList>
        v;
};

class ComponentType;

struct FieldDesc {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // For lists: the kind of each element (a list of lists is not supported).
    FieldKind elementKind = FieldKind::Int;
    // For component references: the type (its registered name goes into messages) and the test
    // a candidate component must pass.
    const std::type_info* refType = nullptr;
    std::function<bool(const Component&)> acceptsComponent;
    // For enums: the names a scene file may write, with their values.
    std::vector<std::pair<std::string, int>> enumValues;
    std::function<void(Component&, const FieldValue&)> set;
};

class ComponentType {
public:
    // A named operation: either plain, or taking one flag (a button's pressed / released).
    struct Operation {
        std::string name;
        std::function<void(Component&)> call;
        std::function<void(Component&, bool)> callWithFlag;
    };

    std::string name;
    std::function<Component&(GameObject&)> add;
    std::vector<FieldDesc> fields;
    std::vector<Operation> operations;

    const FieldDesc* FindField(std::string_view n) const;
    const Operation* FindOperation(std::string_view n) const;
    bool Matches(const Component& c) const { return matches(c); }
    std::function<bool(const Component&)> matches;
};

namespace detail {
template <class M>
struct FieldTraits;

#define ENG_SIMPLE_FIELD(Type, Kind)                                                      \
    template <>                                                                           \
    struct FieldTraits<Type> {                                                            \
        static void Describe(FieldDesc& d) { d.kind = FieldKind::Kind; }                  \
        static void Assign(Type& out, const FieldValue& v) { out = std::get<Type>(v.v); } \
    };
ENG_SIMPLE_FIELD(bool, Bool)
ENG_SIMPLE_FIELD(int, Int)
ENG_SIMPLE_FIELD(float, Float)
ENG_SIMPLE_FIELD(std::string, String)
ENG_SIMPLE_FIELD(Vec2, Vec2)
ENG_SIMPLE_FIELD(Vec3, Vec3)
ENG_SIMPLE_FIELD(Quat, Quat)
ENG_SIMPLE_FIELD(Color, Color)
ENG_SIMPLE_FIELD(ActionList, Action)
#undef ENG_SIMPLE_FIELD

// Scene files write game times as plain seconds; they become ticks once, here.
template <>
struct FieldTraits<Duration> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Float; }
    static void Assign(Duration& out, const FieldValue& v) { out = Duration(std::get<float>(v.v)); }
};
template <>
struct FieldTraits<Instant> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Float; }
    static void Assign(Instant& out, const FieldValue& v) { out = Instant(std::get<float>(v.v)); }
};

template <>
struct FieldTraits<Ref<GameObject>> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::ObjectRef; }
    static void Assign(Ref<GameObject>& out, const FieldValue& v) {
        out = dynamic_cast<GameObject*>(std::get<Object*>(v.v));
    }
};

template <class C>
struct FieldTraits<Ref<C>> {
    static_assert(std::is_base_of_v<Component, C>, "Ref fields point at GameObject or a Component type");
    static void Describe(FieldDesc& d) {
        d.kind = FieldKind::ComponentRef;
        d.refType = &typeid(C);
        d.acceptsComponent = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
    }
    static void Assign(Ref<C>& out, const FieldValue& v) { out = dynamic_cast<C*>(std::get<Object*>(v.v)); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static void Describe(FieldDesc& d) {
        FieldDesc element;
        FieldTraits<E>::Describe(element);
        d.kind = FieldKind::List;
        d.elementKind = element.kind;
        d.refType = element.refType;
        d.acceptsComponent = element.acceptsComponent;
    }
    static void Assign(std::vector<E>& out, const FieldValue& v) {
        out.clear();
        for (const FieldValue& item : std::get<FieldList>(v.v)) {
            E e{};
            FieldTraits<E>::Assign(e, item);
            out.push_back(std::move(e));
        }
    }
};
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}
    // A derived type's builder serves as its base's, so a base describes the fields its derived
    // types share, once. The setters cast to the base, which every derived object is.
    template <class D>
    requires(std::is_base_of_v<T, D> && !std::is_same_v<T, D>) TypeBuilder(TypeBuilder<D> derived)
        : type_(derived.Type()) {}

    ComponentType& Type() const { return type_; }

    template <class M>
    TypeBuilder& Field(const char* name, M T::*member) {
        FieldDesc d;
        d.name = name;
        detail::FieldTraits<M>::Describe(d);
        d.set = [member](Component& c, const FieldValue& v) {
            detail::FieldTraits<M>::Assign(static_cast<T&>(c).*member, v);
        };
        type_.fields.push_back(std::move(d));
        return *this;
    }

    // An enum field, written in scene files by the names given here.
    template <class E>
    TypeBuilder& Enum(const char* name, E T::*member, std::initializer_list<std::pair<const char*, E>> values) {
        FieldDesc d;
        d.name = name;
        d.kind = FieldKind::Enum;
        for (auto& [n, v] : values) d.enumValues.emplace_back(n, static_cast<int>(v));
        d.set = [member](Component& c, const FieldValue& v) {
            static_cast<T&>(c).*member = static_cast<E>(std::get<int>(v.v));
        };
        type_.fields.push_back(std::move(d));
        return *this;
    }

    TypeBuilder& Operation(const char* name, void (T::*fn)()) {
        type_.operations.push_back({name, [fn](Component& c) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }
    // An operation taking a flag; a scene's action passes it as "arg": true or false.
    TypeBuilder& Operation(const char* name, void (T::*fn)(bool)) {
        type_.operations.push_back({name, {}, [fn](Component& c, bool flag) { (static_cast<T&>(c).*fn)(flag); }});
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    template <class T>
    static TypeBuilder<T> Register(const char* name) {
        ComponentType& type = Add(name, typeid(T));
        type.add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        type.matches = [](const Component& c) { return typeid(c) == typeid(T); };
        return TypeBuilder<T>(type);
    }

    // Registers T and lets it describe itself: T::Describe, its own or (when it declares none)
    // its base's. A type with no Describe anywhere has no fields or operations.
    template <class T>
    static void Describe(const char* name) {
        TypeBuilder<T> type = Register<T>(name);
        if constexpr (requires { &T::Describe; }) T::Describe(type);
    }

    static const ComponentType* Find(std::string_view name);
    // The registered name of a component's dynamic type, or "".
    static const char* NameOf(const std::type_info& type);
    static const std::vector<std::unique_ptr<ComponentType>>& All();

private:
    static ComponentType& Add(const char* name, const std::type_info& type);
};

// An area's list of types, one line each.
template <class T>
void Register(const char* name) {
    ComponentRegistry::Describe<T>(name);
}

}  // namespace eng
