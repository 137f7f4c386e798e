// GameObject: a scene object. It has a name, its own active flag and the derived
// active-in-hierarchy, a render layer (0..31), a tag, a transform (always its first component)
// and an ordered list of components. Objects live in a scene (the one being built or loaded, else
// the active scene) or, for templates, in no scene at all.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
class Type;
struct Scene;

class ENGINE_CORE_API GameObject final : public Object {
public:
    // Creates an object in the scene that is being built, else in the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // Finds an active object by name or by path "Root/child/grandchild" in the loaded scenes.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Ref<GameObject> self() const { return SelfRef<GameObject>(); }
    Ref<Transform> transform() const;
    Transform* transformPtr() const { return m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int layer() const { return m_Layer; }
    void SetLayer(int layer);
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    // The scene this object belongs to; an invalid scene for templates.
    Scene scene() const;
    int sceneHandle() const { return m_SceneHandle; }
    // True for template objects (loaded from resources or bundles): never woken, updated or drawn.
    bool isTemplate() const { return m_IsTemplate; }

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    // Adds a component of a registered type found by name; null when the type is unknown.
    Ref<Component> AddComponent(const Type& type);

    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    bool TryGetComponent(Ref<T>& out) const {
        out = GetComponent<T>();
        return static_cast<bool>(out);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // Depth first over this object and its descendants; inactive objects only when asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents up to the root.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<std::shared_ptr<Component>>& components() const { return m_Components; }

    // Sends the named hook to all enabled components (used sparingly; prefer interfaces).
    // A new name is a change of the tree above (Transform::hierarchyVersion).
    void SetName(std::string name) override;

private:
    friend class Object;
    friend class Transform;
    friend class PlayerLoop;
    friend class SceneManager;
    friend class Component;
    friend struct TemplateScope;

    void Attach(const std::shared_ptr<Component>& c, Component::CloneFn cloneFn);
    void ReplaceTransform(const std::shared_ptr<Transform>& t);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(int handle);
    static std::shared_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);
    static std::shared_ptr<GameObject> Construct(std::string name);
    struct Key {
        explicit Key() = default;
    };

public:
    explicit GameObject(Key);

private:
    std::vector<std::shared_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_SceneHandle = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_IsTemplate = false;
};

namespace detail {
// Hierarchy access for the lookup templates below, which may be instantiated before Transform is
// a complete type (Transform.h includes this header).
ENGINE_CORE_API const std::vector<std::shared_ptr<GameObject>>& ChildrenOf(const Transform* t);
ENGINE_CORE_API const Transform* ParentOf(const Transform* t);
ENGINE_CORE_API const GameObject* ObjectOf(const Transform* t);

template <class T>
std::shared_ptr<Component> CloneComponentAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return MakePooled<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
} // namespace detail

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto c = MakePooled<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(c);
        // Copies of the object must copy the transform as its own kind (a rect transform).
        static_cast<Component*>(c.get())->m_CloneFn = &detail::CloneComponentAs<T>;
    } else {
        Attach(c, &detail::CloneComponentAs<T>);
    }
    return Ref<T>(c);
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (auto& c : m_Components) {
        if (auto p = std::dynamic_pointer_cast<T>(c)) return Ref<T>(p);
    }
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (auto& c : m_Components) {
        if (auto p = std::dynamic_pointer_cast<T>(c)) out.emplace_back(p);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (auto& c : m_Components) {
        if (auto p = std::dynamic_pointer_cast<T>(c)) {
            out.emplace_back(p);
            if (firstOnly) return;
        }
    }
    if (!m_Transform) return; // destroyed: no children any more
    for (auto& child : detail::ChildrenOf(m_Transform)) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_Transform; t; t = detail::ParentOf(t)) {
        const GameObject* go = detail::ObjectOf(t);
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto c = go->GetComponent<T>()) return c;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Ref<T>> out;
    for (const Transform* t = m_Transform; t; t = detail::ParentOf(t)) {
        const GameObject* go = detail::ObjectOf(t);
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto& c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

// Component forwards.
template <class T>
Ref<T> Component::GetComponent() const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponent<T>() : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponents<T>() : std::vector<Ref<T>>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponentInParent<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
    GameObject* go = gameObjectPtr();
    return go ? go->GetComponentsInParent<T>(includeInactive) : std::vector<Ref<T>>();
}

} // namespace engine
