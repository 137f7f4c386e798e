// Definition of Type::Of<T>() and TypeRegistry::Register<T>(); needs the object model complete.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Type.h"

#include <type_traits>

namespace engine {

template <class T>
const Type& Type::Of() {
    // Built on the first call and kept in static storage, so the address Register passes to Add
    // stays valid after it returns.
    static const Type type = [] {
        bool (*isInstance)(const Object*) = [](const Object* o) -> bool {
            // The compile-time branch keeps the cast from being instantiated for a T such as int,
            // where it would not compile.
            if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const T*>(o) != nullptr;
            else return false;
        };
        std::shared_ptr<Object> (*factory)() = nullptr;
        // Components, GameObject, abstract types and those without a default constructor keep a
        // null factory, so CreateInstance returns null for them.
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      !std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>) {
            factory = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
        }
        return Type(std::type_index(typeid(T)), DottedName(typeid(T)), isInstance, factory,
                    std::is_base_of_v<Component, T>, std::is_same_v<T, GameObject>);
    }();
    return type;
}

template <class T>
const Type& TypeRegistry::Register(std::string_view alias) {
    const Type& t = Type::Of<T>();
    Add(t, alias);
    return t;
}

} // namespace engine
