// ExtensionMethods: the lab's object helpers: a child object under a parent (or under the current
// scene's root), a child carrying a new component, a component fetched or added, required
// components fetched with a logged complaint (at information level) when missing, and the main
// camera's screen-to-world at a world point's depth.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Camera;
}

namespace Zintra::ExtensionMethods {

// A new object "go": a child of `parent` at its origin, unturned, unscaled, on its layer; without
// a parent, under the current scene's root.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> AddChild(const engine::Ref<engine::GameObject>& parent);
// The logged complaints (the exact words the lab has always written).
GAMES_ELEMENTS_LAB_API void LogMissing(std::string_view typeName, const engine::GameObject* owner);
GAMES_ELEMENTS_LAB_API void LogMissingInChildren(std::string_view typeName, const engine::GameObject* owner,
                                                 bool plural);
// The type's name as logged and as a child's name.
GAMES_ELEMENTS_LAB_API std::string TypeName(const std::type_info& type);

// AddChild of the component's object, renamed to T's name, with a new T on it.
template <class T>
engine::Ref<T> AddChild(const engine::Component& component) {
    auto go = AddChild(component.gameObject());
    go->SetName(TypeName(typeid(T)));
    return go->AddComponent<T>();
}

template <class T>
engine::Ref<T> GetOrAddComponent(const engine::Component& component) {
    auto found = component.GetComponent<T>();
    return found ? found : component.gameObject()->AddComponent<T>();
}

template <class T>
engine::Ref<T> GetRequiredComponent(const engine::Component& component) {
    auto found = component.GetComponent<T>();
    if (!found) LogMissing(TypeName(typeid(T)), component.gameObject().get());
    return found;
}

template <class T>
engine::Ref<T> GetRequiredComponentInChildren(const engine::Component& component) {
    auto found = component.GetComponentInChildren<T>();
    if (!found) LogMissingInChildren(TypeName(typeid(T)), component.gameObject().get(), false);
    return found;
}

template <class T>
std::vector<engine::Ref<T>> GetRequiredComponentsInChildren(const engine::Component& component) {
    auto found = component.GetComponentsInChildren<T>();
    if (found.empty()) LogMissingInChildren(TypeName(typeid(T)), component.gameObject().get(), true);
    return found;
}

// The main camera's screen-to-world of (screen x, screen y, depth), the depth being worldPosition's
// distance along the main camera's forward axis; `camera` is not read (the main camera is).
GAMES_ELEMENTS_LAB_API engine::Vector3 ScreenToWorldPoint3D(const engine::Camera* camera,
                                                            engine::Vector2 screenPosition,
                                                            engine::Vector3 worldPosition);

} // namespace Zintra::ExtensionMethods
